/*
 * Checks that the holes take each ball once and that numbered covers close them, wear down under
 * hits and come back by undo. The cover tests work on the third hole: Close chooses the look,
 * activates the cover, sets its digit and waits, and IsOpen reads whether the hole object is
 * active. The CoverKindsTest cases run both without and with a creature in the cover.
 */
#include "elements/bodies/troll_gem.h"
#include "elements/creatures/flurrik_hole.h"
#include "elements/holes/hole.h"
#include "elements/holes/hole_cover.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "tests/elements/gadget_test.h"

namespace glint {
namespace {

class HolesTest : public GadgetTest {
protected:
    static inline const Vec2 MIDDLE_HOLE{0, 5.3f};

    void Close(int digit, bool withCreature) {
        // Set before activation, so that the cover already has its look when it appears.
        cover->showFlurrikCovers = withCreature;
        cover->Object()->SetActive(true);
        cover->SetHitsResistance(digit);
        RunFor(1.5f);
    }
    bool IsOpen() const { return frame->Find("Hole3")->IsActive(); }

    Ref<HoleCover> cover = frame->Find("HoleCovers/Cover3")->Get<HoleCover>();
};

class CoverKindsTest : public HolesTest, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(SheetAndCube, CoverKindsTest, ::testing::Bool());

TEST_F(HolesTest, EveryBallDroppedAcrossTheBoardFallsIntoOneHoleAndEnds) {
    int dropped = 0;
    for (float x = -5.7f; x < 5.8f; x += 0.3f, ++dropped) {
        const Ref<Ball> ball = Instantiate(Template::Load("Balls/normal"))->Get<Ball>();
        ball->Launch({x, 7}, {0, -1}, 1);
        // Waiting for each ball to end keeps it from meeting the next one.
        ASSERT_TRUE(RunUntil([&] { return !ball; }, 6)) << "from " << x;
    }
    // Equal totals mean that no ball missed the holes and none was counted twice.
    EXPECT_EQ(CountBroadcasts("BallInTheHole"), dropped);
    EXPECT_EQ(CountBroadcasts("BallInTheBox"), 0);
}

TEST_F(HolesTest, AHoleTakesABallOnceThoughItLeapsOutAndFallsInAgain) {
    for (const int bounces : {COMPUTED, BY_ENGINE}) {
        const int before = CountBroadcasts("BallInTheHole");
        // Tossed up from the water's edge, as a ball that struck the inside of a rim.
        const Ref<Ball> ball = BoardTest::Throw({0.3f, 4.7f}, {0, 4}, bounces);
        ASSERT_TRUE(RunUntil([&] { return !ball; }, 6)) << bounces;
        EXPECT_EQ(CountBroadcasts("BallInTheHole"), before + 1) << bounces;
    }
    // A ball that changes kind in the water is still the one ball that the water has taken, and it splashes once: a
    // ball changed by hand, and a growing one, which shrinks in the water and leaves its splash to the ball it becomes.
    for (const std::string kind : {"normal", "growing"}) {
        for (const int bounces : {COMPUTED, BY_ENGINE}) {
            SCOPED_TRACE(fmt::format("{} with {} computed bounces", kind, bounces));
            const int before = CountBroadcasts("BallInTheHole");
            const auto splashesNow = [] {
                std::vector<Ref<SceneObject>> found;
                for (const Ref<SceneObject>& root : Scenes::Roots()) {
                    // Both names count, so a second splash under the other name would not go
                    // unnoticed.
                    if (root->Name() == "Splash" || root->Name() == "Quench") found.push_back(root);
                }
                return found;
            };
            // Splashes left from an earlier round would otherwise be counted in this one.
            for (const Ref<SceneObject>& earlier : splashesNow()) DestroyNow(earlier);
            // Collected at every step, because a splash may be gone before the ball is; the set
            // counts one seen in many steps once.
            std::set<SceneObject*> splashes;
            const Ref<Ball> ball = BoardTest::Throw({0.3f, 5.6f}, {0, -3}, bounces, kind);
            // The change of kind below must come after the water has taken the ball, so this waits
            // for the broadcast first.
            ASSERT_TRUE(RunUntil([&] { return CountBroadcasts("BallInTheHole") > before; }, 2));
            if (kind == "normal") ball->ConvertBall(BallType::FIRE);
            ASSERT_TRUE(RunUntil(
                [&] {
                    for (const Ref<SceneObject>& splash : splashesNow()) splashes.insert(splash.Get());
                    // The first reference cannot tell the end, as the ball may have become
                    // another; the round is over when no ball is left.
                    return Scenes::FindAll<Ball>().empty();
                },
                6));
            EXPECT_EQ(CountBroadcasts("BallInTheHole"), before + 1);
            EXPECT_EQ(splashes.size(), 1);
        }
    }
    Lay(R"({"put": "gem", "at": [0.3, 6]})");
    const Ref<TrollGem> gem = Piece<TrollGem>();
    // Moved by hand to the spot, and given the upward speed, of the balls tossed at the start of
    // this test.
    gem->Object()->SetPosition({0.3f, 4.7f, 0});
    gem->Get<Body>()->velocity = {0, 4};
    RunFor(2);
    EXPECT_EQ(CountBroadcasts("DroppableInTheHole"), 1);
}

TEST_F(HolesTest, AStruckRimShinesAndFades) {
    // A reference to the live block, so the later reads see the current amount.
    const PropertyBlock& shine = frame->Find("Rim3/Shine")->Get<Renderer>()->block;
    Strike({1.25f, 5.4f});
    EXPECT_FLOAT_EQ(shine.GetFloat("_Amount"), 0.23f);
    RunFor(0.7f);
    EXPECT_EQ(shine.GetFloat("_Amount"), 0);
}

TEST_F(HolesTest, DigitOneIsAnOpenHole) {
    // The digit is one more than the hits needed, so 1 needs none and the hole stays open.
    Close(1, false);
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(cover->IsAlive());
}

TEST_P(CoverKindsTest, ACoverTakesOneBallFewerThanItsDigit) {
    Close(3, GetParam());
    const Ref<Ball> first = Throw({0, 6.5f}, {0, -9});
    RunFor(0.3f);
    EXPECT_FALSE(first);
    EXPECT_EQ(CountBroadcasts("HoleHit"), 1);
    EXPECT_FALSE(IsOpen());

    // Digit 3 stands for two hits: this second ball breaks the cover, and the third falls through
    // the open hole.
    Strike(MIDDLE_HOLE);
    EXPECT_TRUE(IsOpen());
    Strike(MIDDLE_HOLE);
    // Exploding a cover that is already broken must not announce it again.
    cover->Explode();
    EXPECT_EQ(CountBroadcasts("BallInTheHole"), 1);
    EXPECT_EQ(CountBroadcasts("HoleUncovered"), 1);
    EXPECT_EQ(CountBroadcasts("ObjectDestroyed"), 0);
}

TEST_P(CoverKindsTest, UndoClosesTheHoleAgain) {
    Close(3, GetParam());
    const Bounds ice = cover->Get<Collider>()->WorldBounds();
    TakeSnapshot();
    // The first round breaks the cover and undoes it; the second shows that the restored cover
    // again takes two strikes.
    for (int round = 0; round < 2; ++round) {
        Strike(MIDDLE_HOLE);
        Strike(MIDDLE_HOLE);
        ASSERT_TRUE(IsOpen());
        if (round == 0) Undo();
        EXPECT_EQ(IsOpen(), round == 1);
        // Checked in both rounds, so the collider must keep its upper corner whether the cover is
        // restored or broken.
        EXPECT_EQ(cover->Get<Collider>()->WorldBounds().max, ice.max);
    }
    // Four strikes split evenly: the first of each round is a HoleHit, the second a HoleUncovered
    // instead.
    EXPECT_EQ(CountBroadcasts("HoleHit"), 2);
    EXPECT_EQ(CountBroadcasts("HoleUncovered"), 2);
}

TEST_F(HolesTest, FireBreaksACoverAtOnceAndAGrowingBallOnlyLosesItsGrowth) {
    Close(4, false);
    Throw({0, 6.5f}, {0, -9}, "growing");
    RunFor(0.3f);
    // Looked up afresh, because a ball that changes kind may be replaced by a new one.
    ASSERT_TRUE(Scenes::FindFirst<Ball>());
    EXPECT_EQ(Scenes::FindFirst<Ball>()->type, BallType::NORMAL);
    EXPECT_EQ(cover->GetCurrentHits(), 1);

    // One of the three hits is already spent. Fire does the work of the remaining two and, unlike
    // a plain ball, survives it.
    const Ref<Ball> fire = Throw({0.7f, 6.5f}, {0, -9}, "fire");
    RunFor(0.3f);
    EXPECT_TRUE(fire);
    EXPECT_TRUE(IsOpen());
}

TEST_F(HolesTest, HitsInQuickSuccessionCountOnce) {
    Close(4, false);
    cover->HitWithoutBall();
    // 0.05 seconds is too short for a second hit to count, while the quarter second between
    // strikes elsewhere is enough.
    RunFor(0.05f);
    cover->HitWithoutBall();
    EXPECT_EQ(cover->GetCurrentHits(), 1);
}

TEST_F(HolesTest, AFreedCreatureReachesTheBankAndStrugglesNoMore) {
    Close(4, true);
    for (int hit = 0; hit < 3; ++hit) Strike(MIDDLE_HOLE);
    const Ref<Animator> puppet = cover->flurrik->Object()->GetInChildren<Animator>();
    // A false result means that the state did not appear in the whole 12 seconds.
    EXPECT_FALSE(RunUntil([&] { return puppet->CurrentState().IsName("IceCaught"); }, 12));
    EXPECT_LT(cover->flurrik->Object()->Position().y, 4.7f);
    EXPECT_EQ(CountBroadcasts("FlurrikDestroyed"), 0);
}

}  // namespace
}  // namespace glint
