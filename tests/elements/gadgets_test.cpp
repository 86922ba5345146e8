/*
 * Checks what each gadget does to a ball's velocity, place and life. The GadgetsTest cases run
 * twice, with computed flight and with the physics engine, through Send, which throws a ball in
 * the flight of the current run, lets time pass and returns it. The plain GadgetTest cases cover
 * the choice among portals, a fan of shots over a showcase scene and the animators of several
 * templates.
 */
#include "elements/gadgets/portal_object.h"
#include "engine/animation/animator.h"
#include "tests/elements/gadget_test.h"

namespace glint {
namespace {

/// A gadget must treat a ball alike in both kinds of flight.
class GadgetsTest : public GadgetTest, public ::testing::WithParamInterface<Flight> {
protected:
    // The returned reference tests false if the ball has ended during the wait, which the steam
    // test relies on.
    Ref<Ball> Send(Vec2 from, Vec2 velocity, float seconds, const std::string& kind = "normal") {
        const Ref<Ball> ball = Throw(from, velocity, kind, GetParam());
        RunFor(seconds);
        return ball;
    }
};
INSTANTIATE_TEST_SUITE_P(BothFlights, GadgetsTest, ::testing::Values(Flight::Computed, Flight::Engine));

TEST_P(GadgetsTest, ABumperFlingsAtItsOwnSpeedAndAGummyBallAtTwiceThat) {
    Lay(R"({"put": "bumper", "points": [[0, 7], [3, 7]]})");
    // The bumper sets the speed instead of scaling it: a ball arriving at 3 leaves at 12, a gummy
    // one at 24.
    EXPECT_TRUE(IsNear(Send({0, 8}, {0, -3}, 0.25f)->lastVelocity, {0, 12}));
    EXPECT_TRUE(IsNear(Send({3, 8}, {0, -3}, 0.25f, "gummy")->lastVelocity, {0, 24}));
}

TEST_P(GadgetsTest, ABranchThrowsBackOnlyAFallingBall) {
    Lay(R"({"put": "branch", "at": [0, 9], "with": {"maxVelocityMagnitude": 7}})");
    // Falling at 9, the ball leaves at 7, the maxVelocityMagnitude set above. The one rising at 7
    // from below must end slower than 6, so it did not get that throw.
    EXPECT_NEAR(glm::length(Send({1.2f, 10}, {0, -9}, 0.2f)->lastVelocity), 7, 0.05f);
    EXPECT_LT(glm::length(Send({1.2f, 8}, {0, 7}, 0.2f)->lastVelocity), 6);
}

// A branch out of the wall that is level wedges a ball at its root, or balances it on its crest, where it hops for
// ever and every hop is a hit that scores. The board rules have every branch fall 14 degrees, which lets all go.
TEST_P(GadgetsTest, ABranchThatFallsFromTheWallHoldsNoBall) {
    // A ball lying still counts in staying alone, one that still moves counts in both.
    struct Drops {
        int hopping = 0, staying = 0;
    };
    const auto drop = [&](int angle) {
        Lay(fmt::format(R"({{"put": "branch", "at": [-5.9, 6.6], "angle": {}}})", angle));
        Drops drops;
        // Fifteen columns, from -5.7 to about -4.3, at three heights make 45 drops for each angle.
        for (float x = -5.7f; x < -4.25f; x += 0.1f) {
            for (const float height : {7.5f, 9.f, 11.f}) {
                // Named in full because the Throw of GadgetTest hides it and makes the ball
                // weightless, and such a ball would not settle on a branch.
                const Ref<Ball> ball = BoardTest::Throw({x, height}, {0, -1}, GetParam() == Flight::Computed ? 3 : 0);
                RunFor(18);
                // The highest speed over two seconds, 100 steps of 0.02, is kept because a hopping
                // ball is slow at the top of its hop and a single reading could take it for one at
                // rest.
                float fastest = 0;
                for (int step = 0; step < 100 && ball && ball->Object()->IsActive(); ++step) {
                    RunFor(0.02f);
                    fastest = std::max(fastest, glm::length(ball->lastVelocity));
                }
                drops.staying += ball && ball->Object()->IsActive();
                drops.hopping += ball && ball->Object()->IsActive() && fastest > 0.3f;
                for (const Ref<Ball>& left : Scenes::FindAll<Ball>()) left->Die();
                RunFrames();
            }
        }
        return drops;
    };
    // The level branch is the control: if it caught no ball, a zero from the sloping one would
    // prove nothing.
    EXPECT_GT(drop(0).hopping, 0);
    EXPECT_EQ(drop(-15).staying, 0);
}

TEST_P(GadgetsTest, AHornHoldsABallAndBlowsItOutAlongItsAxis) {
    Lay(R"({"put": "horn", "at": [0, 9]})");
    const Ref<Ball> ball = Send({-1.6f, 9.5f}, {4, -3}, 0.4f);
    // The horn switches the held ball off without destroying it, so the same reference can be read
    // after the blow.
    EXPECT_FALSE(ball->Object()->IsActive());
    RunFor(0.4f);
    EXPECT_TRUE(IsNear(ball->lastVelocity, {5, 0}));
    EXPECT_GT(ball->lastPosition.x, 1);

    // A ball coming down steeply nearer the middle is not swallowed.
    EXPECT_TRUE(Send({-0.9f, 10}, {1, -5}, 0.3f)->Object()->IsActive());
}

TEST_P(GadgetsTest, ALauncherBoostsOnceAPass) {
    Lay(R"({"put": "launcher", "at": [0, 7], "with": {"speedBoost": 3}})");
    // The speed of 5 plus the boost of 3 gives 8, now pointing upwards. A second boost in the same
    // pass would show as 11.
    EXPECT_TRUE(IsNear(Send({-1, 6.9f}, {5, 0}, 0.5f)->lastVelocity, {0, 8}));
    EXPECT_EQ(CountBroadcasts("ObjectHit"), 0);
}

TEST_P(GadgetsTest, BellowsBlowAwayFromThemselvesAndOnlyDuringAGust) {
    Lay(R"({"put": "bellows", "at": [-5, 9], "mirror": "x"})");
    RunFor(0.7f);
    // The mirrored bellows stand on the right, so the two pushes have opposite signs.
    EXPECT_GT(Send({-3, 10}, {0, -8}, 0.3f)->lastVelocity.x, 0.9f);
    EXPECT_LT(Send({3, 10}, {0, -8}, 0.3f)->lastVelocity.x, -0.9f);
    // With the earlier waits this makes 3.2 seconds, by which time the gust is over.
    RunFor(1.9f);
    EXPECT_EQ(Send({-3, 10}, {0, -8}, 0.3f)->lastVelocity.x, 0);
}

// However many steps a ball takes in the band, a gust pushes it once.
TEST_P(GadgetsTest, BellowsPushABallOnceAPass) {
    Lay(R"({"put": "bellows", "at": [-5, 9], "mirror": "x"})");
    RunFor(0.7f);
    // At half the speed of the throws above the ball takes more steps in the band, yet it gains 1
    // sideways in total and its fall stays at 4.
    const Ref<Ball> ball = Send({-3, 10}, {0, -4}, 0.5f);
    EXPECT_NEAR(ball->lastVelocity.x, 1, 1e-3f);
    EXPECT_NEAR(ball->lastVelocity.y, -4, 1e-3f);
}

TEST_P(GadgetsTest, SteamEndsABallOnlyWhileItBlows) {
    Lay(R"({"put": "geyser", "at": [0, 8], "with": {"offTime": 1, "onTime": 1}})");
    // The geyser is off for the first second and on for the next. This throw covers 0 to 0.4
    // seconds, the second one 1.2 to 1.6.
    EXPECT_TRUE(Send({-1, 9}, {6, 0}, 0.4f));
    RunFor(0.8f);
    EXPECT_FALSE(Send({-1, 9}, {6, 0}, 0.4f));
}

TEST_P(GadgetsTest, APortalSendsABallOnOnceAndLetsItComeBack) {
    // Both portals bear the same name and destination; a reference looks for another piece of that
    // name, so each leads to the other.
    Lay(R"({"put": "portal", "points": [[-3, 12], [4, 8]], "name": "gate", "with": {"destinationPortal": "@gate"}})");
    const Ref<Ball> ball = Send({-4, 12}, {5, 0}, 0.35f);
    EXPECT_NEAR(ball->lastPosition.y, 8, 0.01f);
    EXPECT_TRUE(IsNear(ball->lastVelocity, {5, 0}));
    // The ball bounces off the wall into the portal it came out of, which must take it again and
    // return it to height 12.
    EXPECT_TRUE(RunUntil([&] { return ball->lastPosition.y > 11; }, 1)) << "back from the wall";
}

TEST_F(GadgetTest, APortalChoosesByWeightAndSurvivesTheLossOfAnother) {
    Lay(R"({"put": "portal", "at": [0, 12], "with": {"_portalKeys": ["@often", "@seldom"], "_portalValues": [3, 1]}},
           {"put": "portal", "at": [-3, 8], "name": "often"}, {"put": "portal", "at": [3, 8], "name": "seldom"},
           {"put": "portal", "at": [0, 6]})");
    // Index 3 is the portal at [0, 6], which is nobody's destination. Its loss must not upset the
    // choice between the other two.
    DestroyNow(Piece<PortalObject>(3)->Object());
    const Ref<Ball> ball = Throw({0, 14}, {});
    int often = 0;
    // The side tells which was chosen: "often" lies at x -3 and "seldom" at 3, so a negative x
    // counts for "often".
    for (int i = 0; i < 1000; ++i) often += Piece<PortalObject>()->BouncePositionModifier(ball, {}, {}, {})->x < 0;
    // Weights 3 and 1 give three quarters of 1000. The standard deviation is about 14, so a margin
    // of 50 leaves chance little room to fail the test.
    EXPECT_NEAR(often, 750, 50);

    ExpectError("Null destination portal!");
    EXPECT_FALSE(Piece<PortalObject>(1)->BouncePositionModifier(ball, {}, {}, {}));
}

TEST_F(GadgetTest, NoShotAcrossTheShowcaseLeavesTheBoardOrGoesOnForEver) {
    Scenes::Load("showcase_gadgets", SceneMode::Additive);
    RunFrames(3);
    // 81 shots in steps of two degrees.
    for (int angle = -170; angle <= -10; angle += 2) {
        const Ref<Ball> ball = Instantiate(Template::Load("Balls/normal"))->Get<Ball>();
        ball->Launch({0, 13.8f}, Direction(static_cast<float>(angle)) * 11.f, 1);
        // Broadcast counts run on through the whole test, so each shot is compared with the count
        // before it.
        const int rests = CountBroadcasts("BallInTheBox");
        ASSERT_TRUE(RunUntil([&] { return !ball || CountBroadcasts("BallInTheBox") > rests; })) << angle;
        // A shot ends either with the ball gone or with it at rest, and only in the second case is
        // there a position to check.
        if (!ball) continue;
        EXPECT_TRUE((Rect{{-6, 2.7f}, {6, 15.4f}}.Contains(ball->lastPosition))) << angle;
        ball->Die();
    }
}

TEST_F(GadgetTest, EveryAnimatorFindsWhatItMoves) {
    for (const char* path :
         {"Shell/HoleCover", "Shell/Snowflake", "Elements/bouncer", "Elements/branch", "Elements/bellow",
          "Elements/troll_crystal", "Elements/Sculpture/piece_5", "Elements/flurrik"}) {
        const Ref<SceneObject> object = Instantiate(Template::Load(path));
        object->SetActive(true);
        for (const Ref<Animator>& animator : object->GetAllInChildren<Animator>()) {
            // Comparing with an empty list makes a failure print the problems themselves.
            EXPECT_EQ(animator->Problems(), std::vector<std::string>()) << path;
        }
    }
}

}  // namespace
}  // namespace glint
