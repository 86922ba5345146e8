/*
 * Lays small boards and lets them run to check how gems, statues, pivots and moving pieces behave.
 * Fixed scenery such as floors and boxes is built before Lay, which already runs frames. Results
 * are read from positions, velocities and counted broadcasts, and Throw covers both the computed
 * flight of a ball and the one left to the physics engine. Up is positive y.
 */
#include "elements/bodies/fragile_object.h"
#include "elements/bodies/troll_gem.h"
#include "elements/events.h"
#include "elements/movement/movements.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "flight/events.h"
#include "tests/elements/board_test.h"

namespace glint {
namespace {

class BodiesTest : public BoardTest {
protected:
    /// Stands in for the level controller's movement callback.
    void Move(float seconds) {
        // The pieces are collected once, so Lay must come first. Time adds up in whole frames, so
        // a run may overshoot `seconds` by part of a frame.
        const auto movements = All<Movement>();
        for (float time = 0; time < seconds; time += Time::Delta()) {
            for (const auto& movement : movements) movement->MovementUpdate();
            RunFrames();
        }
    }
};

TEST_F(BodiesTest, AGemRestsUntilItsShelfBreaksAndCountsOnTheFloor) {
    Build(R"({"name": "Floor", "tag": "Floor", "layer": "Scenario", "position": [0, 3],
              "components": {"BoxCollider": {"size": [40, 1]}}})");
    Build(R"({"name": "Hole", "tag": "Hole", "layer": "Hole", "position": [0, 5],
              "components": {"BoxCollider": {"size": [40, 0.2], "trigger": true}}})");
    Lay(R"({"bricks": "blue", "at": [0, 9]}, {"put": "gem", "at": [0, 9.6]})");
    const Ref<TrollGem> gem = Piece<TrollGem>();
    RunFrames(3);
    EXPECT_TRUE(gem->IsMoving());
    RunFor(2.5f);
    EXPECT_FALSE(gem->IsMoving());
    const Vec2 rest = gem->Object()->Position2D();
    caretaker->SaveMementos();

    Piece()->HitWithoutBall();
    // The hole at height 5 lies above the floor at 3, so the falling gem reports the hole first.
    // The drop is counted only later, which is why it is still 0 here.
    ASSERT_TRUE(RunUntil([&] { return CountBroadcasts("DroppableInTheHole") == 1; }, 3));
    EXPECT_EQ(CountBroadcasts("DroppableObjectDrop"), 0);
    RunFor(1);
    EXPECT_EQ(CountBroadcasts("DroppableObjectDrop"), 1);

    // The restored gem has no shelf under it, yet it must hold its saved place until UndoFinished
    // is broadcast; only then may it fall again.
    caretaker->RestoreMementos();
    Piece()->Object()->SetActive(false);
    RunFor(0.5f);
    EXPECT_EQ(gem->Object()->Position2D(), rest);
    Messenger::Broadcast(events::UndoFinished);
    RunFor(0.5f);
    EXPECT_LT(gem->Object()->Position().y, 9);
}

TEST_F(BodiesTest, AGemRollingDownOneLongSlopeIsMovingAllTheWay) {
    // It touches the same brick all along, which is no rest while it goes.
    Lay(R"({"bricks": "stone", "at": [0, 9], "size": [18, 1], "angle": -14}, {"put": "gem", "at": [-4, 10.4]})");
    const Ref<TrollGem> gem = Piece<TrollGem>();
    int fastSteps = 0;
    for (float time = 0; time < 2.5f && gem->Object()->Position().x < 4; time += Time::Delta()) {
        RunFrames();
        // Slow steps, as at the start, prove nothing and are skipped. The count at the end makes
        // sure that enough fast ones were checked.
        if (glm::length(gem->Get<Body>()->velocity) < 1) continue;
        ++fastSteps;
        ASSERT_TRUE(gem->IsMoving()) << "at " << gem->Object()->Position().x << " after " << time << " s";
    }
    EXPECT_GT(fastSteps, 30);
}

TEST_F(BodiesTest, ABallKnocksAGemAwayAndShattersAStatue) {
    for (int round = 1; const int bounces : {COMPUTED, BY_ENGINE}) {
        Lay(R"({"bricks": "stone", "points": [[-3, 9], [3, 9]]}, {"put": "gem statue", "points": [[-3, 9.43], [3, 9.54]]})");
        RunFor(0.5f);
        Throw({-2, 9.55}, {-8, 0}, bounces);
        Throw({2, 9.7}, {8, 0}, bounces);
        RunFor(0.5f);
        EXPECT_LT(Piece<TrollGem>()->Object()->Position().x, -3.5f);
        EXPECT_FALSE(Piece<FragileObject>()->IsLive());
        // Broadcasts are counted over the whole test and not per board, so the second round
        // expects 2.
        EXPECT_EQ(CountBroadcasts("FragileObjectBroken"), round++);
    }
}

TEST_F(BodiesTest, BumpersAndTheBoxBottomThrowGemsUpAndTheBoxTakesThem) {
    Build(R"({"name": "Bottom", "tag": "BoxBottom", "layer": "Scenario", "position": [0, 8.6],
              "components": {"BoxCollider": {}}})");
    Build(R"({"name": "Box", "tag": "Box", "layer": "Scenario", "position": [3, 8.6],
              "components": {"BoxCollider": {"trigger": true}}})");
    Lay(R"({"put": "bumper", "at": [-3, 8.7]}, {"put": "gem", "line": [[-3, 9.6], [3, 9.6]], "count": 3})");
    // Pieces come in file order: gem 0 is above the bumper, gem 1 above the box bottom and gem 2
    // above the box, the only one to be taken and counted.
    RunFor(0.7f);
    EXPECT_GT(Piece<TrollGem>(0)->Object()->Position().y, 11);
    EXPECT_GT(Piece<TrollGem>(1)->Object()->Position().y, 11);
    EXPECT_FALSE(Piece<TrollGem>(2)->IsLive());
    EXPECT_EQ(CountBroadcasts("DroppableObjectDrop"), 1);
    EXPECT_EQ(CountBroadcasts("ObjectHit"), 0);
}

TEST_F(BodiesTest, PausesMayRepeatAndSpeedIsLimited) {
    Lay(R"({"put": "gem", "at": [0, 12]})");
    const Ref<Body> body = Piece<Body>();
    Messenger::Broadcast(events::PausePhysics, false);
    Piece<TrollGem>()->Push({50, 0}, body->Position());
    RunFor(0.1f);
    const Vec2 position = body->Position(), velocity = body->velocity;
    EXPECT_NEAR(glm::length(velocity), 10, 0.1f);
    EXPECT_NEAR(position.y, 12, 0.2f);

    // Two pauses are ended by a single resume. The second must not overwrite the remembered
    // velocity with that of a body already halted. The values are compared right after the resume,
    // before a frame can change them.
    for (const bool pause : {true, true, false}) {
        Messenger::Broadcast(events::PausePhysics, pause);
        if (pause) RunFor(0.3f);
    }
    EXPECT_EQ(body->Position(), position);
    EXPECT_EQ(body->velocity, velocity);
    EXPECT_EQ(body->gravityScale, 1);
}

TEST_F(BodiesTest, APivotTurnsAsOneWhenHitAndComesToRest) {
    for (const int bounces : {COMPUTED, BY_ENGINE}) {
        Lay(R"({"bricks": "stone", "at": [0, 9], "line": [[0.3, 0], [1.5, 0]], "radial": 2, "pivot": {"layer": 2}})");
        const Ref<PinPivot> pivot = Piece<PinPivot>();
        const Ref<CollisionableObject> tip = All().back();
        EXPECT_EQ(tip->Object()->Layer(), 26);
        Throw({1.2, 10}, {0, -9}, bounces);
        RunFor(1);
        // Turns the world angle into a signed one, so that 340 degrees reads as -20. The ball
        // lands right of the pivot, which makes the turn clockwise and so negative.
        const float turned = DeltaAngle(0, pivot->Object()->WorldEuler().z);
        EXPECT_LT(turned, -15);
        // The tip is on the arm opposite the hit, 1.2 left of the centre, and must have turned by
        // the same angle as the pivot.
        EXPECT_LT(glm::distance(tip->Object()->Position2D(), Vec2(0, 9) + Rotated({-1.2, 0}, turned)), 0.02f);
        EXPECT_LT(glm::distance(tip->Object()->Position(), tip->renderer()->Object()->Position()), 0.02f);
        RunFor(6);
        EXPECT_LT(std::abs(pivot->Get<Body>()->angularVelocity), 3);
    }
}

TEST_F(BodiesTest, APivotShinesAfterItsDelayButNotAtItsCentre) {
    Lay(R"({"put": "blue", "at": [0, 9], "ring": 1, "count": 3, "pivot": {}})");
    const Ref<PinPivot> pivot = Piece<PinPivot>();
    // The pieces share this material, so reading it through one of them shows the glow of all that
    // use it; the centre has another and stays dark.
    const MaterialPtr shine = Piece()->renderer()->SharedMaterial();
    EXPECT_NE(pivot->pinCentre->renderer()->SharedMaterial(), shine);
    pivot->StartGlow(1);
    RunFor(0.9f);
    EXPECT_EQ(shine->GetFloat("_EffectAlpha"), 0);
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(shine->GetFloat("_EffectAlpha"), 0.6f);
    pivot->StopGlow();
    RunFor(0.6f);
    EXPECT_EQ(shine->GetFloat("_EffectAlpha"), 0);
}

TEST_F(BodiesTest, MovementsAreWhereTheyShouldBeAfterAWhile) {
    // The piece starts at (1, 9), one right of the centre. A spin of 15 is in turns a minute, so a
    // second makes 90 degrees and ends at (0, 10). A slide's seconds run from end to end, starting
    // midway: with reach 2 and 4 seconds, one second moves it by 1, or by 2 * sin(45°) = 1.41 when
    // smoothed.
    const struct {
        const char* motion;
        float seconds;
        Vec2 place;
    } cases[] = {
        {R"("spin": 15)", 1, {0, 10}},
        {R"("spin": -15)", 1, {0, 8}},
        {R"("swing": {"reach": 90, "seconds": 2})", 1, {0, 10}},
        {R"("swing": {"reach": 90, "seconds": 2})", 3, {0, 8}},
        {R"("slide": {"reach": [2, 0], "seconds": 4, "smooth": 0})", 1, {2, 9}},
        {R"("slide": {"reach": [2, 0], "seconds": 4})", 1, {2.41, 9}},
        {R"("slide": {"reach": [0, 1], "seconds": 2, "smooth": 0, "pause": 1})", 1.9, {1, 10}},
        {R"("slide": {"reach": [0, 1], "seconds": 2, "delay": 2})", 1.9, {1, 9}},
        {R"("slide": {"reach": [0, 1], "seconds": 2, "phase": 0.5})", 1, {1, 8}},
        {R"("slide": {"reach": [0, 1], "seconds": 4, "oneWay": true})", 3, {1, 8.5}},
        {R"("slide": {"reach": [0, 1], "seconds": 2, "pushes": true})", 1, {1, 10}},
        {R"("travel": {"ring": 1, "seconds": 8})", 2, {2, 9}},
        {R"("travel": {"line": [[0, 0], [0, 2]], "seconds": 2})", 4, {1, 9}},
    };
    for (const auto& [motion, seconds, place] : cases) {
        Lay(std::string(R"({"put": "blue", "at": [0, 9], "points": [[1, 0]], )") + motion + "}");
        Move(seconds);
        EXPECT_LT(glm::distance(Piece()->Object()->Position2D(), place), 0.08f) << motion;
    }
}

TEST_F(BodiesTest, AProcessionKeepsItsSpacingAndIsStillHit) {
    Lay(R"({"put": "blue", "at": [0, 9], "ring": 1, "count": 4, "travel": {"seconds": 8}})");
    // Ten seconds of an eight-second lap are one and a quarter laps. Piece 0 is then right of the
    // centre and the others follow at 90 degrees each, which puts piece 3 at the top, under the
    // ball.
    Move(10);
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(glm::distance(Piece(i)->Object()->Position2D(), Vec2(0, 9) + Direction(-90.f * i)), 0.08f) << i;
    }
    Throw({0, 10.8}, {0, -8});
    Move(0.15f);
    EXPECT_TRUE(Piece(3)->IsDying());
}

}  // namespace
}  // namespace glint
