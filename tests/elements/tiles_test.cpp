/*
 * Checks how pegs, bricks and their covers answer balls, fire, snow and undo. A test lays pieces
 * from JSON, throws a ball or calls a tile's methods directly, steps time with RunFor or RunUntil,
 * and then reads hits, sprites and broadcasts. Broadcast counts keep adding up within a test, even
 * over a new Lay, so later expectations include earlier rounds.
 */
#include "elements/base/sprite_mesh_renderer.h"
#include "elements/covers/cover.h"
#include "elements/events.h"
#include "elements/melting/flame_drop.h"
#include "elements/melting/meltable.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "flight/events.h"
#include "tests/elements/board_test.h"

namespace glint {
namespace {

using TilesTest = BoardTest;

// The lower half of a circle of radius 2 around (0, 10): it runs from (-2, 10) through its lowest
// point (0, 8) to (2, 10). It is a fragment without braces, so tests can add their own keys in
// front.
constexpr const char* BOWL = R"("at": [0, 10], "arc": {"radius": 2, "from": 180, "to": 360})";

TEST_F(TilesTest, APegLightsAtOnceAndBurstsHalfASecondLater) {
    // The round number doubles as the expected message count, because each round adds one hit and
    // one death to the totals. It is raised in the last expectation that uses it.
    for (int round = 1; const int bounces : {COMPUTED, BY_ENGINE}) {
        Lay(R"({"put": "goal", "at": [0, 9]})");
        const Ref<Ball> ball = Throw({0, 9.6}, {0, -3}, bounces);
        ASSERT_TRUE(RunUntil([&] { return Piece()->IsDying(); }, 1));
        EXPECT_EQ(Piece()->ShownSprite()->name, "peg_goal_lit");
        EXPECT_GT(Piece()->renderer()->magnification, 1);
        RunFor(0.1f);
        EXPECT_GT(ball->lastVelocity.y, 0);

        // A second hit on a dying peg must neither count nor restart the delay. The peg is alive
        // about 0.4 seconds after the first hit and gone at about 0.6.
        Piece()->HitWithoutBall();
        RunFor(0.3f);
        EXPECT_TRUE(Piece()->IsAlive());
        RunFor(0.2f);
        EXPECT_FALSE(Piece()->IsAlive());
        // Exploding a peg that is already dead must not announce a second death.
        Piece()->Explode();
        EXPECT_EQ(CountBroadcasts("ObjectHit"), round);
        EXPECT_EQ(CountBroadcasts("ObjectDestroyed"), round++);
        // Otherwise this ball could still touch the peg of the next round.
        Destroy(ball->Object());
    }
}

TEST_F(TilesTest, IceCracksFirstAndStoneScoresNothing) {
    Lay(R"({"put": "blue_ice stone", "points": [[0, 9], [3, 9]]})");
    Throw({0, 9.6}, {0, -3});
    const Ref<Ball> onStone = Throw({3, 9.6}, {0, -3});
    RunFor(0.2f);
    EXPECT_GT(onStone->lastVelocity.y, 0);
    // Both balls have bounced by now, yet only the ice sends a message.
    EXPECT_EQ(CountBroadcasts("ObjectHit"), 1);
    // Lighting the peg and putting it out again must lead back to the cracked sprite, not to the
    // whole one.
    Piece()->Illuminate();
    Piece()->Unilluminate();
    EXPECT_EQ(Piece()->ShownSprite()->name, "peg_blue_ice_cracked");
    // The ball that bounced off the ice falls back onto it, and that second hit destroys it.
    EXPECT_TRUE(RunUntil([&] { return !Piece()->IsAlive(); }, 2));
    EXPECT_EQ(CountBroadcasts("ObjectHit"), 2);
}

TEST_F(TilesTest, AGlancingBallSlidesAlongABowlAndHitsEachBrickOnce) {
    // Ice cracks at its first hit and stays, so the bowl keeps its shape under the sliding ball.
    Lay(std::string(R"({"bricks": "blue_ice", )") + BOWL + "}");
    const Ref<Ball> ball = Throw({-1.64, 10.3}, {0, -7});
    // The slide counts as complete when the ball has climbed out over the right rim.
    ASSERT_TRUE(RunUntil([&] { return ball->Object()->Position().x > 1.3f && ball->Object()->Position().y > 10; }, 2));
    for (int i = 1; i < 9; ++i) EXPECT_EQ(Piece(i)->GetCurrentHits(), 1) << "brick " << i;
}

TEST_F(TilesTest, ASlideNeedsSpeedAGlanceAndAnUnbrokenChain) {
    // Asks brick 2, the middle one of five at the bottom of the bowl, about a contact with an
    // upward normal. An empty result means that the ball does not slide there.
    const auto slide = [&](Vec2 velocity, Ref<CollisionableObject> previous = nullptr) {
        bool recalculate = false;
        return Piece(2)->BounceVelocityModifier(nullptr, {0, 1}, velocity, {0, 8.15}, previous, recalculate);
    };
    Lay(std::string(R"({"bricks": "blue", "count": 5, )") + BOWL + "}");
    // A shallow angle alone is not enough: 1.99 is too slow. At speed 5 an approach of 31 degrees
    // is too steep, while 29 degrees slides.
    EXPECT_FALSE(slide(Direction(-20) * 1.99f));
    EXPECT_FALSE(slide(Direction(-31) * 5.f));
    // The slide keeps nearly the whole speed, 5 * (1 - 0.0447) or about 4.78, rather than just the
    // horizontal part, 5 * cos 29 or about 4.37.
    EXPECT_NEAR(slide(Direction(-29) * 5.f).value().x, 5 * (1 - std::sqrt(0.002f)), 1e-3f);
    // Coming from the neighbouring brick 3, the ball is already sliding, so even 60 degrees is
    // accepted and no speed is lost.
    EXPECT_NEAR(slide(Direction(240) * 5.f, Piece(3)).value().x, -5, 1e-3f);
    // With gaps between them the bricks have no next one, and the fast, shallow approach that
    // would otherwise slide is refused.
    Lay(std::string(R"({"bricks": "blue", "count": 5, "gap": 0.1, )") + BOWL + "}");
    EXPECT_FALSE(slide(Direction(-20) * 5.f));
    EXPECT_FALSE(Piece(2)->Next());
}

TEST_F(TilesTest, SnowTakesAHitFromAboveButNotFromBelow) {
    // A peg, a brick turned upside down, the top of a hump and the bottom of a bowl, each with its
    // surface at about (0, 9), so the same throws fit them all.
    const char* boards[] = {
        R"({"put": "blue_ice+snow", "at": [0, 9]})",
        R"({"bricks": "blue_ice+snow", "at": [0, 9], "angle": 180})",
        R"({"bricks": "blue_ice+snow", "at": [0, 7], "arc": {"radius": 2, "from": 80, "to": 100}})",
        R"({"bricks": "blue_ice+snow", "at": [0, 11], "arc": {"radius": 2, "from": 260, "to": 280}})",
    };
    for (const char* board : boards) {
        for (const float side : {1.f, -1.f}) {
            SCOPED_TRACE(std::string(board) + (side > 0 ? " from above" : " from below"));
            Lay(board);
            // The side turns the throw around: from 9.6 downwards or from 8.4 upwards. Multiplying
            // the velocity by it below makes a positive result mean a bounce back in both cases.
            const Ref<Ball> ball = Throw({0, 9 + side * 0.6f}, {0, -5 * side});
            RunFor(0.15f);
            // From above the snow goes and the ice stays untouched; from below the snow stays and
            // the ice takes the hit.
            EXPECT_EQ(Piece()->IsCovered(), side < 0);
            EXPECT_EQ(Piece()->GetCurrentHits(), side < 0 ? 1 : 0);
            EXPECT_GT(ball->lastVelocity.y * side, 0);
            Destroy(ball->Object());
        }
    }
    EXPECT_EQ(CountBroadcasts("SnowCoverDestroyed"), 4);
    EXPECT_EQ(CountBroadcasts("Scored"), 4);
}

TEST_F(TilesTest, UndoBringsBackTilesAndOldSnowAndTakesNewSnowAway) {
    Lay(R"({"put": "goal+snow blue_ice blue", "line": [[0, 9], [2, 9]], "count": 3},
           {"bricks": "blue wood", "at": [0, 12], "arc": {"radius": 1, "from": 55, "to": 125}, "pivot": {}})");
    // The references are kept through the deaths, so the same elements are compared in the same
    // order after the undo.
    const auto elements = All();
    const auto look = [&] {
        std::vector<std::string> seen;
        for (const auto& element : elements) {
            seen.push_back(fmt::format("{} shown {} covered {} coverable {}", element->ShownSprite()->name,
                                       element->renderer()->IsLive() && element->IsAlive(), element->IsCovered(),
                                       element->CanBeCovered()));
        }
        return seen;
    };
    const auto before = look();
    caretaker->SaveMementos();
    for (const auto& element : elements) element->HitWithoutBall();
    const Ref<Meltable> wood = All<Meltable>().back();
    wood->Melt(0, false);
    // Piece 1 had no snow when the mementos were saved, so the undo has to remove this cover.
    Piece(1)->Cover(CoverType::SNOW, true, true);
    RunFor(1);
    EXPECT_TRUE(Piece(1)->IsCovered());
    EXPECT_FALSE(wood->IsLive());

    for (const auto& memento : caretaker->GetLastMemento()) {
        const auto element = memento->originator.As<CollisionableObject>();
        // A collisionable element is restored only if it has changed. Any other originator gives a
        // null element here and is restored regardless.
        if (!element || element->HasChangedSince(*memento)) memento->originator->RestoreFromMemento(*memento);
    }
    RunFor(1);
    EXPECT_EQ(look(), before);
    EXPECT_FALSE(caretaker->IsThereSomethingToUndo());
}

TEST_F(TilesTest, AGoalAnnouncesABallThatPassesThroughItsAreas) {
    Lay(R"({"put": "goal", "at": [0, 9]})");
    Piece()->ActivateEffectCheck({});
    // The ball falls past the peg half a unit to its side. The entered messages repeat while it is
    // inside an area, but each area is left just once.
    const Ref<Ball> ball = Throw({0.5, 12.5}, {0, -2});
    Messenger::Broadcast(events::BallInScene, ball->Object());
    RunFor(1.5f);
    EXPECT_GT(CountBroadcasts("BigAreaEntered"), 10);
    EXPECT_GT(CountBroadcasts("SmallAreaEntered"), 1);
    EXPECT_EQ(CountBroadcasts("SmallAreaLeft"), 1);
    EXPECT_EQ(CountBroadcasts("BigAreaLeft"), 1);
}

TEST_F(TilesTest, AFireballMeltsWhatItGrazesAndOneDropSpreadsTheFire) {
    // The three blue pegs stand in a column at heights 11, 9 and 7, so a drop from one falls on
    // the next. All() is used for the wood and the stone, which Piece() passes over.
    Lay(R"({"put": "blue wood stone", "points": [[0, 11], [1.5, 10.8], [1.5, 8]]}, {"put": "blue", "points": [[0, 9], [0, 7]]})");
    Throw({-1, 11.55}, {12, 0}, COMPUTED, "fire");
    RunFor(3);
    EXPECT_FALSE(Piece(0)->IsAlive());
    EXPECT_FALSE(All()[1]->IsAlive());
    EXPECT_TRUE(All()[2]->IsAlive());
    EXPECT_FALSE(Piece(1)->IsAlive()) << "the drop from the first peg lands on it";
    EXPECT_TRUE(Piece(2)->IsAlive()) << "a drop's melt spreads no further";
}

TEST_F(TilesTest, IceSurvivesOneMeltHoweverOftenItIsTouched) {
    Lay(R"({"put": "blue_ice", "at": [0, 9]})");
    const Ref<Meltable> ice = Piece<Meltable>();
    ice->Melt(0, true);
    RunFor(0.3f);
    // This touch comes while the first melt is still burning, so it must not add a second hit.
    ice->Melt(0, true);
    RunFor(1.5f);
    EXPECT_EQ(Piece()->GetCurrentHits(), 1);
    EXPECT_FALSE(ice->isBurning);

    // Once the first melt has ended, a new one finishes the cracked ice.
    ice->Melt(0, true);
    ASSERT_TRUE(RunUntil([&] { return !Piece()->IsAlive(); }, 0.8f));
    EXPECT_EQ(Scenes::FindAll<FlameDrop>().size(), 1u);
}

TEST_F(TilesTest, AMeltEndsWithItsElementAndIsCalledOffByUndo) {
    Lay(R"({"put": "blue", "points": [[0, 9], [2, 9]]})");
    caretaker->SaveMementos();
    for (const auto& meltable : All<Meltable>()) meltable->Melt(0, true);
    // Switching off the first peg ends its melt, which leaves a single drop for the two melts
    // begun.
    Piece(0)->Object()->SetActive(false);
    ASSERT_EQ(Scenes::FindAll<FlameDrop>().size(), 1u);

    const Ref<FlameDrop> drop = Scenes::FindFirst<FlameDrop>();
    RunFrames();
    // A color is set by hand so that the last expectation can tell whether the drop forgets it
    // when it is switched on again.
    drop->paintedColor = PaintColor::RED;
    Messenger::Broadcast(events::PowerUpSelected, PowerUpType::UNDO);
    EXPECT_FALSE(drop->IsLive());
    caretaker->RestoreMementos();
    RunFor(1);
    EXPECT_TRUE(Piece(1)->IsAlive());
    EXPECT_FALSE(Piece(1)->IsMelting());

    drop->Object()->SetActive(true);
    EXPECT_FALSE(drop->paintedColor || drop->toIgnore);
}

TEST_F(TilesTest, ABentTileSamplesItsSpriteAndGrowsWithIt) {
    Lay(std::string(R"({"bricks": "blue", )") + BOWL + "}");
    const Ref<SpriteMeshRenderer> tile = Piece<SpriteMeshRenderer>();
    // Held by reference, because SetSprite is expected to reshape this very mesh; the old corner
    // below is a copy.
    const Mesh& mesh = *tile->Get<MeshRenderer>()->mesh;
    const Vec3 corner = mesh.vertices.back();
    const SpritePtr peg = Sprite::Load("Board/peg_goal");
    tile->SetSprite(peg);
    // The corner moves out by 64 / 30, about 2.13 times. The multiplication by a float comes
    // first, so the division is not one of integers.
    EXPECT_NEAR(mesh.vertices.back().y, corner.y * 64 / 30, 1e-5f);
    // The first and last vertices lie at opposite corners of the sprite's area, so their distance
    // is its diagonal.
    EXPECT_NEAR(glm::distance(mesh.uv.front(), mesh.uv.back()), glm::length(peg->uv.Size()), 1e-5f);
}

}  // namespace
}  // namespace glint
