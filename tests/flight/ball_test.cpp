/*
 * Throws balls at small boards laid out in JSON and checks what becomes of them: how they die,
 * change kind, swell, pause, come to rest and are drawn. A test usually lays a board with `Lay`,
 * launches with `Throw`, lets game time pass with `RunFor`, `RunFrames`, `RunStep` or `RunUntil`,
 * and then reads the fixture's `ball` or the broadcasts counted so far. The last argument of
 * `Throw` is the number of computed bounces, and several tests repeat a case with different
 * numbers because computed flight and the physics engine must give the same outcome. Broadcast
 * counts run on through a test, so loops compare them with an earlier count, and balls left over
 * from one case are removed before the next.
 */
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/enum_names.h"
#include "flight/balls/booster_ball.h"
#include "flight/balls/growing_ball.h"
#include "flight/shot/cast_masks.h"
#include "tests/flight/flight_test.h"

namespace glint {
namespace {

using enum BallType;
using BallTest = FlightTest;

TEST_F(BallTest, ThousandsOfShotsAllEndOnceAndOnTheBoard) {
    Lay(R"({"put": "stone", "at": [0, 7.2], "grid": [9, 2], "spacing": [1.2, 0.8], "stagger": true},
           {"bricks": "stone", "at": [-3.4, 11], "arc": {"radius": 1.7, "from": 170, "to": 330}},
           {"bricks": "stone", "curve": [[4.8, 12.5], [4.6, 10], [2.8, 8.8]]},
           {"put": "spike", "at": [1.5, 11]}, {"put": "bumper", "at": [-0.6, 9.6]})");
    // Keyed by ball, so a second death of the same ball raises its count instead of adding an
    // entry. The volley loop waits on the number of entries, the check at the end on the counts.
    std::map<Ref<Ball>, int> deaths;
    int cameToRest = 0;
    Messenger::AddListener(events::BallDied, stage.Get(), [&](Ref<Ball> dead, bool) { ++deaths[dead]; });
    Messenger::AddListener(events::BallInTheBox, stage.Get(), [&](Ref<Ball> resting) {
        cameToRest += resting->type == NORMAL;
        // A ball at rest does not die by itself here; this listener has to send it home and end it
        // there, or its volley would never finish.
        resting->TravelToCannon({1.75f, 14.75f, 0}, [resting] { resting->Die(Template()); });
    });

    const std::string kinds[] = {"normal", "growing", "gummy", "score", "fire", "booster_growing"};
    const float steps[] = {0.02f, 0.023f, 0.033f};
    // A fixed seed, so that a failing volley comes up again on the next run.
    RandomStream random(7);
    constexpr int VOLLEYS = 500, BALLS = 4;
    for (int volley = 0; volley < VOLLEYS; ++volley) {
        Time::SetPhysicsStep(random.Pick(steps));
        for (int i = 0; i < BALLS; ++i) {
            cannon->SetRotation(random.Range(-5.f, 185.f));
            Throw(random.Pick(kinds), cannon->spawner->Position2D(), cannon->GetDrawLongData(), random.Range(1, 4));
        }
        // Waits until all balls so far have died: 4 entries after volley 0, 2000 after volley 499.
        // The next volley therefore starts on a board without balls, and the time limit counts
        // from the start of each volley.
        for (const float start = Time::Now(); std::ssize(deaths) < (volley + 1) * BALLS; RunStep()) {
            ASSERT_LT(Time::Now() - start, 60) << "stuck in volley " << volley;
            for (const Ref<Ball>& flying : Scenes::FindAll<Ball>()) {
                // One sent home rises over the board on its way to the cannon, as one near the ceiling may be.
                if (!flying->simulated && !flying->Collider()->IsEnabled()) continue;
                const Vec2 at = flying->Object()->Position2D();
                // The extra parentheses keep the commas inside the braces from splitting the
                // macro's argument.
                ASSERT_TRUE((Rect{{-6, 2.6f}, {6, 15.5f}}.Contains(at)))
                    << at.x << ", " << at.y << " in volley " << volley;
            }
        }
    }
    // The loop above only proves that each ball died at least once; this rules out a second
    // broadcast.
    for (const auto& [dead, times] : deaths) EXPECT_EQ(times, 1);
    // Fewer than 400 of the 2000 balls may end by coming to rest as plain balls. The others have
    // to leave the board by themselves.
    EXPECT_LT(cameToRest, VOLLEYS * BALLS / 5);
}

TEST_F(BallTest, ABallThatDiesInMidStepHitsNothingMore) {
    // The bounce off the spike would carry it into the peg within the same step.
    Lay(R"({"put": "spike", "at": [0.4, 9]}, {"put": "blue", "at": [-0.31, 8.99]})");
    Throw("normal", {0, 10}, {0, -14}, 3);
    RunFor(0.5f);
    // The death shows that the spike was really met; without it, a peg that was not hit would
    // prove nothing.
    EXPECT_EQ(CountBroadcasts("BallDied"), 1);
    EXPECT_EQ(Piece(0)->GetCurrentHits(), 0);
}

TEST_F(BallTest, BoosterBallsKeepTheirBoosterAtAWallAndSpendItOnAPeg) {
    Lay(R"({"put": "stone", "at": [0, 9]})");
    // The booster's name, the type that the ball has after the peg, and how many balls are then on
    // the board. Only "double" leaves two.
    const std::tuple<const char*, BallType, int> cases[] = {
        {"fire", FIRE, 1},   {"growing", GROWING, 1},  {"score", SCORE_MULTIPLIER, 1},
        {"gummy", GUMMY, 1}, {"shockwave", NORMAL, 1}, {"double", NORMAL, 2}};
    for (const auto& [kind, becomes, count] : cases) {
        SCOPED_TRACE(kind);
        // At 8 units per second, 0.3 s is worth 2.4 units, enough to reach the side wall from x =
        // 5.
        Throw(std::string("booster_") + kind, {5, 12}, {8, 0});
        RunFor(0.3f);
        EXPECT_TRUE(ball.As<BoosterBall>());
        DestroyNow(ball->Object());

        // Aimed 0.1 to the right of the peg's centre with no sideways speed, so a positive x
        // velocity afterwards can only come from the bounce.
        Throw(std::string("booster_") + kind, {0.1f, 10}, {0, -8});
        RunFor(0.2f);
        EXPECT_FALSE(ball.As<BoosterBall>());
        EXPECT_EQ(ball->type, becomes);
        EXPECT_GT(ball->lastVelocity.x, 0) << "it has bounced";
        EXPECT_EQ(std::ssize(Scenes::FindAll<Ball>()), count);
        for (const Ref<Ball>& left : Scenes::FindAll<Ball>()) DestroyNow(left->Object());
    }
}

TEST_F(BallTest, ABoosterBallCombinesWithTheBoosterTileThatItHits) {
    // Ball, tile, resulting type and number of balls. Growing with fire or score is listed both
    // ways round, since the result must not depend on which of the two was the ball.
    const std::tuple<std::string, std::string, BallType, int> cases[] = {{"growing", "points", GROWING_SCORE, 1},
                                                                         {"score", "grow", GROWING_SCORE, 1},
                                                                         {"growing", "fire", GROWING_FIRE, 1},
                                                                         {"fire", "grow", GROWING_FIRE, 1},
                                                                         {"fire", "double", FIRE, 2},
                                                                         {"growing", "double", GROWING, 2},
                                                                         {"double", "fire", FIRE, 2},
                                                                         {"double", "grow", GROWING, 2},
                                                                         {"shockwave", "shock", NORMAL, 1}};
    for (const auto& [kind, tile, becomes, count] : cases) {
        for (const int bounces : {BY_ENGINE, COMPUTED}) {
            SCOPED_TRACE(fmt::format("{} on {} with {} computed bounces", kind, tile, bounces));
            // Laid anew for each throw, so that every ball meets a tile that has not been hit yet.
            Lay(R"({"at": [0, 9], "put": "booster_)" + tile + R"("})");
            Throw("booster_" + kind, {0.1f, 10}, {0, -8}, bounces);
            RunFor(0.25f);
            EXPECT_EQ(std::ssize(Scenes::FindAll<Ball>()), count);
            for (const Ref<Ball>& left : Scenes::FindAll<Ball>()) {
                EXPECT_FALSE(left.As<BoosterBall>());
                EXPECT_EQ(left->type, becomes);
                DestroyNow(left->Object());
            }
        }
    }
}

// A booster that changes kind at a hit is replaced there by a ball of the new kind, which must not hit the same thing
// again: one contact, one hit and one score.
TEST_F(BallTest, ABoosterThatChangesKindAtAHitScoresThatHitOnce) {
    for (const std::string target : {"sculpture_2", "blue"}) {
        for (const std::string kind : {"fire", "growing", "score", "gummy"}) {
            for (const int bounces : {BY_ENGINE, COMPUTED, 3}) {
                SCOPED_TRACE(fmt::format("{} on {} with {} computed bounces", kind, target, bounces));
                Lay(R"({"at": [0, 9], "put": ")" + target + R"("})");
                const int before = CountBroadcasts("ObjectHit");
                Throw("booster_" + kind, {0.05f, 10}, {0, -5}, bounces);
                // Long enough for the hit: at 5 units per second the ball covers 1.5 units, and
                // the centres are only 1 apart.
                RunFor(0.3f);
                EXPECT_FALSE(ball.As<BoosterBall>());
                EXPECT_EQ(CountBroadcasts("ObjectHit") - before, 1);
                for (const Ref<Ball>& left : Scenes::FindAll<Ball>()) DestroyNow(left->Object());
            }
        }
    }
}

TEST_F(BallTest, EveryKindConvertsInFlightDoublesAndReturnsToTheCannon) {
    for (const BallType kind : {NORMAL, FIRE, GROWING, GROWING_FIRE, SCORE_MULTIPLIER, GROWING_SCORE, GUMMY}) {
        SCOPED_TRACE(EnumName(kind));
        Throw("normal", {-2, 12}, {3, 0});
        RunFrames(10);
        ball->Paint(PaintColor::RED);
        ball->ConvertBall(kind);
        RunFrames(10);
        EXPECT_EQ(ball->type, kind);
        EXPECT_EQ(ball->PaintedColor(), PaintColor::RED);
        // The position is worked out from the original throw and the ball's own step count, so a
        // conversion that restarted the count or the arc would show here.
        EXPECT_EQ(ball->lastPosition, PhysicsSimulation::CalculatePosition({-2, 12}, {3, 0}, ball->step, -1, 1));

        ball->DuplicateBall({3, 12}, {1, 0});
        // Relies on `FindAll` giving the newest ball last.
        const Ref<Ball> copy = Scenes::FindAll<Ball>().back();
        RunFrames(5);
        EXPECT_TRUE(copy != ball && copy->type == kind && copy->IsPainted() && !copy->mustReturnToPool);
        EXPECT_GT(copy->Object()->Position().x, 3.1f);
        copy->Die();

        bool home = false;
        // A second trip replaces the first, whose callback must then never run; if it does, it
        // reports a failure.
        if (kind != NORMAL) ball->TravelToCannon({}, [] { ADD_FAILURE(); });
        ball->TravelToCannon({2, 14, 0}, [&] { home = true; });
        RunFor(1);
        EXPECT_TRUE(home && ball->Object()->Position() == Vec3(2, 14, 0));
        ball->Die();
    }
}

TEST_F(BallTest, AGrowingBallSwellsAndAtLastShrinksBack) {
    Lay(R"({"bricks": "stone", "line": [[-2, 8], [2, 8]]})");
    // The shrinking is set for 2.2 s, so the check at 2.1 s sees the ball still swollen: above
    // 0.25, where a plain ball has a radius of 0.192.
    Throw("growing", {-0.9f, 11}, {0.7f, 0}, 0).As<GrowingBall>()->timeToShrink = 2.2f;
    RunFor(2.1f);
    EXPECT_GT(ball->radius, 0.25f);
    ball->DuplicateBall({4, 12}, {0, 1});
    // The copy starts at normal scale, although the ball it was made from has swollen.
    EXPECT_EQ(Scenes::FindAll<Ball>().back()->Object()->LocalScale(), Vec3(1));
    EXPECT_TRUE(RunUntil([&] { return ball->type == NORMAL; }, 2));
}

TEST_F(BallTest, WhatKillsAPlainBallOnlyDeflatesAGrowingOne) {
    for (const std::string hazard : {"spike", "torch"}) {
        for (const int bounces : {0, 3}) {
            SCOPED_TRACE(fmt::format("{} with {} computed bounces", hazard, bounces));
            Lay(R"({"at": [0, 9], "put": ")" + hazard + R"("})");
            Throw("growing", {0.25f, 10.5f}, {0, -8}, bounces);
            RunFor(0.35f);
            // Stops here if the growing ball died, since the lines below read through `ball`.
            ASSERT_TRUE(ball);
            EXPECT_EQ(ball->type, NORMAL);
            DestroyNow(ball->Object());

            // A fresh hazard for the plain ball, so that the growing one before it cannot have
            // used it up.
            Lay(R"({"at": [0, 9], "put": ")" + hazard + R"("})");
            Throw("normal", {0.25f, 10.5f}, {0, -8}, bounces);
            RunFor(0.35f);
            EXPECT_FALSE(ball);
        }
    }
}

TEST_F(BallTest, AFireballMeltsWhatItOnlyPassesInComputedFlight) {
    Lay(R"({"put": "blue", "at": [0.55, 11]})");
    // Falls straight down x = 0, with the peg's centre 0.55 to the side, so it is the passing that
    // has to melt the peg, not a bounce.
    Throw("fire", {0, 13}, {0, -8});
    EXPECT_TRUE(RunUntil([&] { return !Piece()->IsAlive(); }, 3));
}

TEST_F(BallTest, APauseHoldsTheBallAndAStrayResumeDoesNothing) {
    Throw("normal", {0, 12}, {2, 0}, 0);
    RunFrames(5);
    // A resume with no pause before it. The ball must fly on as if nothing had been sent.
    Messenger::Broadcast(events::PausePhysics, false);
    const Vec2 position = ball->Object()->Position2D(), velocity = ball->RigidBody()->velocity;
    EXPECT_GT(position.y, 11);

    // The first turn pauses at once, the second waits 3 s and pauses again, the third waits
    // another 3 s and resumes. The repeated pause must not overwrite the remembered velocity with
    // that of a ball standing still.
    for (const bool pause : {true, true, false}) {
        RunFor(ball->physicsPaused ? 3 : 0);
        Messenger::Broadcast(events::PausePhysics, pause);
    }
    EXPECT_EQ(ball->Object()->Position2D(), position);
    EXPECT_EQ(ball->RigidBody()->velocity, velocity);
    // The 6 s of pause do not count towards the ball's life, nor, as the last check shows, towards
    // its being at rest.
    EXPECT_LT(ball->timeAlive(), 0.2f);
    RunFrames(5);
    EXPECT_EQ(CountBroadcasts("BallInTheBox"), 0);
}

TEST_F(BallTest, APauseInComputedFlightLeavesTheBallOnItsArc) {
    // The first lessons pause the board after a few rebounds, often while the ball is still in computed flight.
    Throw("normal", {0, 12}, {2, 0}, 1);
    RunFrames(5);
    ASSERT_TRUE(ball->simulated);
    // Pause and resume come with no frame between them. The resume must give back the state of
    // computed flight, a kinematic body without a collider, and not hand the ball to the engine.
    for (const bool pause : {true, false}) Messenger::Broadcast(events::PausePhysics, pause);
    EXPECT_TRUE(ball->RigidBody()->kinematic);
    EXPECT_FALSE(ball->Collider()->IsEnabled());
    RunFrames(5);
    EXPECT_TRUE(ball->simulated);
    EXPECT_TRUE(ball->RigidBody()->kinematic);
}

TEST_F(BallTest, APauseDoesNotMakeABodyOfABallOnItsWayHome) {
    Throw("normal", {0, 8}, {}, 0);
    RunFrames(3);
    // The trip home switches the collider off, and the resume below must not switch it on again,
    // or the ball would strike pieces on its way.
    ball->TravelToCannon({2, 14, 0}, {});
    for (const bool pause : {true, false}) Messenger::Broadcast(events::PausePhysics, pause);
    EXPECT_FALSE(ball->Collider()->IsEnabled());
}

TEST_F(BallTest, TheRestOfAStepDoesNotBounceOffWater) {
    const Vec2 from{0, 5.6f}, to{0, 3.6f};
    // First shows that a plain cast with the same mask does find the water on this path, so that
    // the empty result below is the doing of `CastRemainder` itself.
    const CastHit water = Physics::CircleCast(from, 0.192f, to - from, 2, CastMasks::Flight());
    ASSERT_TRUE(water && water.collider->Object()->Tag() == "Hole");
    EXPECT_FALSE(
        PhysicsSimulation::CastRemainder({.layerMask = CastMasks::Flight()}, {from, to - from}, to - from, to));
}

TEST_F(BallTest, TheGemColliderGoesWithItsBall) {
    Lay(R"({"bricks": "stone", "at": [0, 10], "arc": {"radius": 3, "from": 180, "to": 360}})");
    Throw("normal", {-2.6f, 10.5f}, {0, -8}, 0);
    // Wait for the collider to appear first; otherwise its absence at the end would pass without
    // it ever having existed.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::Find("TrollGemSplineCollider")); }, 1));
    ball->Die();
    RunFrames();
    EXPECT_FALSE(Scenes::Find("TrollGemSplineCollider"));
}

TEST_F(BallTest, ABallRollingInABowlOfStoneGainsNothingAndComesToRest) {
    // A bowl of bent bricks, which the ball slides along in computed flight, and one of pegs, at each physics step
    // of the game. Dropped from below the rims onto the steep side, so that it glances off into a slide, a ball that
    // gains no energy never swings higher than it started, and never leaves.
    const float normalStep = Time::PhysicsStep();
    for (const float physicsStep : {0.02f, 0.023f, 0.033f}) {
        for (const char* bowl : {R"({"bricks": "stone", "at": [0, 10], "arc": {"radius": 3, "from": 190, "to": 350}})",
                                 R"({"put": "stone", "at": [0, 10], "arc": {"radius": 3, "from": 200, "to": 340},
                                     "spacing": 0.5})"}) {
            SCOPED_TRACE(fmt::format("{} at a step of {} s", bowl, physicsStep));
            Time::SetPhysicsStep(physicsStep);
            Lay(bowl);
            // The count runs on over all six runs, three steps with two bowls each, so only a rise
            // above this value belongs to the current ball.
            const int restsBefore = CountBroadcasts("BallInTheBox");
            Throw("normal", {-2.5f, 9.2f}, {0, 0}, 3);
            const float start = ball->Object()->Position().y, began = Time::Now();
            float highest = -100, restedAfter = -1;
            // Nothing sends it home here, so it rolls on after it is found at rest, and shows whether it gains.
            while (ball && !ball->IsGone() && Time::Now() - began < 40) {
                RunStep();
                if (ball && Time::Now() - began > 0.3f) highest = std::max(highest, ball->Object()->Position().y);
                // Keeps the time of the first rest only. It stays at -1 if there is none, which
                // the upper limit below would let through; hence the separate check that it is not
                // negative.
                if (restedAfter < 0 && CountBroadcasts("BallInTheBox") > restsBefore) restedAfter = Time::Now() - began;
            }
            EXPECT_LE(highest, start + 0.01f);
            EXPECT_TRUE(ball && !ball->IsGone()) << "it left the bowl";
            EXPECT_GE(restedAfter, 0) << "never at rest";
            EXPECT_LE(restedAfter, RestCheck::IDLE_SECONDS + 0.5f);
            if (ball) ball->Die();
        }
    }
    Time::SetPhysicsStep(normalStep);
}

TEST_F(BallTest, ABallInFreeFallIsNeverAtRest) {
    // High above an empty board: it falls for well over the rest check's two seconds.
    Physics::SetGravity(Physics::Gravity() / 8.f);
    Throw("normal", {0, 13}, {0.5f, 0}, 0);
    // Waits for the ball to be gone, so that the check below covers the whole fall and not just
    // its beginning.
    ASSERT_TRUE(RunUntil([&] { return !ball || ball->IsGone(); }, 12));
    EXPECT_EQ(CountBroadcasts("BallInTheBox"), 0);
}

TEST_F(BallTest, ItIsSeenToMoveEvenlyInEveryFrame) {
    Throw("normal", {-5, 12}, {6, 2});
    RunFrames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ball->Renderer()->Object()->Position().x;
        RunFrames();
        // Gravity leaves the sideways speed at 6, so each frame must move the picture by 6 times
        // the frame's length. Frames and physics steps need not coincide: a picture moved only at
        // steps would stand still in one frame and jump in another.
        EXPECT_NEAR(ball->Renderer()->Object()->Position().x - before, 6 * Time::Delta(), 1e-3f);
    }
}

}  // namespace
}  // namespace glint
