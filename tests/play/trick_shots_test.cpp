/*
 * Throws the ball from set points at set velocities to perform each trick, then checks the event
 * it raises and what it earns. Most tests call Begin to get one ball into the physics, make the
 * trick through HitWall, Hover or Throw, and finish in ExpectReward or ExpectPraiseOnly. The last
 * two open a board without Begin and drive the delivery of rewards directly.
 */
#include "engine/scene/time.h"
#include "flight/events.h"
#include "play/events.h"
#include "play/tricks/special_shots.h"
#include "play/tricks/tile_to_booster.h"
#include "tests/play/powers_test.h"

namespace glint {
namespace {

using enum BallType;
using testing::ElementsAre;

class TrickShotsTest : public PowersTest {
protected:
    /// A peg under the cannon hands the ball to the physics.
    void Begin(const std::string& pieces = "", int levelsWon = LESSONS) {
        // The peg comes first in the list, so further pieces need a comma before them; with none,
        // no trailing comma is left in the JSON.
        Prepare(R"({"put": "stone", "at": [0.1, 12]})" + (pieces.empty() ? "" : "," + pieces), levelsWon);
        Enter(levelsWon);
        Shoot();
        // The throws that follow need a ball that has left its precomputed line, hence the wait
        // until it is no longer simulated.
        ASSERT_TRUE(Game().WaitUntil([] { return !BallInPlay()->simulated; }, 2));
    }

    // The sign of side picks the wall: -1 starts the ball at x = -5.3 with a velocity of -8, and 1
    // mirrors that.
    void HitWall(float side) { Throw({side * 5.3f, 10}, {side * 8, 0}, 0.25f); }

    // Puts the ball back at the same point over and over, so that time passes while it touches
    // nothing. The check for a failure ends the loop if a throw fails and the clock no longer
    // advances.
    void Hover(float seconds) {
        const double end = Time::PreciseNow() + seconds;
        while (Time::PreciseNow() < end && !HasFailure()) Throw({-3, 10}, {2, 0}, 0.1f);
    }

    /// For longer than a ball may touch nothing without being sent home.
    void Hold(float seconds) {
        // No stretch without contact reaches an infinite limit. It is not set back afterwards, so
        // it also holds for later throws of the same ball.
        BallInPlay()->sleepTime = INFINITY;
        Hover(seconds);
    }

    /// Call it just after the trick. The ball is kept from scoring meanwhile.
    void ExpectReward(const char* event, const char* pointsKey, BallType booster) {
        EXPECT_EQ(Heard(event), 1);
        // Read before the wait, so the points have to arrive during the three seconds of Hold.
        // Points added earlier would be missing from the difference.
        const int before = Score();
        Hold(3);
        EXPECT_EQ(Score() - before, ScoreManager::Points("specialshots", pointsKey));
        // Exactly one booster may be waiting, so a test must not earn a second trick's booster on
        // the way.
        EXPECT_THAT(WaitingBoosters(), ElementsAre(booster));
        EXPECT_FALSE(Controller().cannon->locked);
    }

    void ExpectPraiseOnly(const char* event) {
        EXPECT_EQ(Heard(event), 1);
        EXPECT_GE(Heard("ScoredSpecialShot"), 1);
        EXPECT_EQ(Controller().earnedBoosters, 0);
    }
};

TEST_F(TrickShotsTest, WallToWallEarnsOneFireBall) {
    Begin();
    HitWall(-1);
    // A second knock on the same wall must not count; the first on the opposite wall does.
    HitWall(-1);
    EXPECT_EQ(Heard("WallToWall"), 0);
    HitWall(1);
    ExpectReward("WallToWall", "walltoWallPoints", FIRE);
    HitWall(1);
    EXPECT_EQ(Heard("WallToWall"), 1);
}

TEST_F(TrickShotsTest, ThreeKnocksOnTheCeilingEarnADoubleBall) {
    Begin();
    for (int knock = 0; knock < 3; ++knock) {
        // Checked before each knock, so the event may come neither after the first nor after the
        // second.
        EXPECT_EQ(Heard("CrackTheCeiling"), 0);
        Throw({3, 14.7f}, {0, 8}, 0.25f);
    }
    ExpectReward("CrackTheCeiling", "crackCeilingPoints", DOUBLE_BALL);
}

TEST_F(TrickShotsTest, TwentyHitsEarnAMultiplierBall) {
    Begin();
    // Counts hits rather than throws, since one throw may make more than one. Aiming at the left
    // wall alone keeps the wall-to-wall trick and its fire ball out of the result.
    while (Heard("ObjectHit") < 20 && !HasFailure()) {
        ASSERT_EQ(Heard("ScoreMultiplier"), 0);
        HitWall(-1);
    }
    ExpectReward("ScoreMultiplier", "scoreMultiplierPoints", SCORE_MULTIPLIER);
}

TEST_F(TrickShotsTest, TenUnpausedSecondsEarnAGrowingBall) {
    Begin();
    Messenger::Broadcast(events::PausePhysics, true);
    Game().Wait(5);
    Messenger::Broadcast(events::PausePhysics, false);
    // With the five paused seconds this makes 14, so an event heard by now would mean that the
    // pause was counted.
    Hold(9);
    EXPECT_EQ(Heard("BouncyBall"), 0);
    // Short hovers stop soon after the event, so that ExpectReward still sees the points arrive.
    for (int i = 0; i < 12 && Heard("BouncyBall") == 0; ++i) Hover(0.1f);
    ExpectReward("BouncyBall", "bouncyballPoints", GROWING);
}

TEST_F(TrickShotsTest, ALockedBoosterGivesNothing) {
    Begin("", 0);
    HitWall(-1);
    HitWall(1);
    const int before = Score();
    Hold(3);
    // The trick is still announced, but brings neither points nor a ball.
    EXPECT_EQ(Heard("WallToWall"), 1);
    EXPECT_EQ(Score(), before);
    EXPECT_THAT(WaitingBoosters(), ElementsAre());
}

TEST_F(TrickShotsTest, TenGoalsAreAColorDash) {
    Begin(R"({"put": "goal", "line": [[-4.5, 8], [4.5, 8]], "count": 10})");
    for (int goal = 0; goal < 10; ++goal) {
        EXPECT_EQ(Heard("ColorDash"), 0);
        // Ten goals over nine units stand one unit apart, so the throws start 0.7 above each of
        // them, from x = -4.5 to x = 4.5.
        Throw({goal - 4.5f, 8.7f}, {0, -5}, 0.2f);
    }
    ExpectPraiseOnly("ColorDash");
}

TEST_F(TrickShotsTest, RidingACurveIsASuperSlide) {
    Begin(R"({"bricks": "blue", "at": [0, 10], "arc": {"radius": 3, "from": 180, "to": 340}})");
    // The arc's left end is at x = -3, so the ball starts 0.45 inside it and moves straight down,
    // along the curve's tangent there.
    Throw({-2.55f, 10}, {0, -9}, 1.2f);
    ExpectPraiseOnly("SuperSlide");
    EXPECT_EQ(Controller().slides, 1);
}

TEST_F(TrickShotsTest, ALongShotIsTimedBetweenHits) {
    Begin();
    // The first two flights add up to 1.6 seconds, more than the last one alone, so a timer that
    // ran on through a hit would raise the event too early.
    for (const float flight : {0.8f, 0.8f, 1.4f}) {
        EXPECT_EQ(Heard("LongShot"), 0);
        Hover(flight);
        HitWall(-1);
    }
    ExpectPraiseOnly("LongShot");
}

TEST_F(TrickShotsTest, ThreeRimsAreARimshot) {
    Begin();
    for (const float x : {-3.6f, -1.2f, 1.2f}) Throw({x, 6.1f}, {0, -5}, 0.2f);
    ExpectPraiseOnly("RimshotMaster");
}

TEST_F(TrickShotsTest, OverlappingRewardsTakeDifferentBallsAndFreeTheCannon) {
    Open();
    TileToBooster& converter = *Controller().specialShotsManager->tileToBooster;
    // Both are asked for before either is delivered, so the first has to be set aside as soon as
    // it is found.
    const Ref<Ball> first = converter.FindBoosterCandidate(), second = converter.FindBoosterCandidate();
    EXPECT_NE(first, second);
    converter.Deliver(first, FIRE);
    EXPECT_TRUE(Controller().cannon->locked);
    Controller().cannon->pool->RemoveBalls(BALLS - 1);
    RunFrames();
    // No frame runs between this delivery and the checks, so the booster and the unlocked cannon
    // must be there when the call returns.
    converter.Deliver(second, GROWING);
    EXPECT_THAT(WaitingBoosters(), ElementsAre(GROWING));
    EXPECT_FALSE(Controller().cannon->locked);
}

TEST_F(TrickShotsTest, TheZoomTakesASignAwayButNotItsPoints) {
    Open();
    const int points = ScoreManager::Points("specialshots", "walltoWallPoints");
    // The zoom comes once while the cannon is still free and once after the reward has locked it.
    // Either way the points count once, no booster arrives and the cannon ends up free.
    for (const bool inFlight : {false, true}) {
        const int before = Score();
        Controller().specialShotsManager->TestSpecialShot(SpecialShot::wallToWall);
        Game().Wait(0.1f);
        ASSERT_TRUE(Game().WaitUntil([&] { return Controller().cannon->locked == inFlight; }, 3));
        Messenger::Broadcast(events::FinalBounceEffectZoomIn);
        Game().Wait(3);
        EXPECT_EQ(Score() - before, points);
        EXPECT_THAT(WaitingBoosters(), ElementsAre());
        EXPECT_FALSE(Controller().cannon->locked);
    }
}

}  // namespace
}  // namespace glint
