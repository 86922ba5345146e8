/*
 * Runs whole levels in the game scene and checks how they are scored, slowed down, won and lost. A
 * test opens a board with a given number of balls, then fires, hits the goal directly or
 * broadcasts the event that play would cause. It advances the game until a broadcast or the
 * closing overlay appears, and reads the outcome from the controller, the clock, the camera and
 * the saved score. Broadcast counts show that an outcome came once and that a rival one did not
 * come at all.
 */
#include "elements/base/illuminable_object.h"
#include "elements/events.h"
#include "elements/holes/hole.h"
#include "elements/paint/paint_bucket.h"
#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/text/world_text.h"
#include "engine/scene/time.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "play/effects/hole_water.h"
#include "play/finale/final_bounce_effect.h"
#include "play/finale/game_win_sequence.h"
#include "play/scoring/plain_score_object.h"
#include "tests/play/shell_test.h"
#include "ui/fitting/camera_size_controller.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

// These are fragments, not whole documents: tests join them to more pieces with a comma. A plain
// Fire() reaches the goal of the first and misses that of the second.
const std::string GOAL_BELOW = R"({"put": "goal", "at": [0.1, 9]})";
const std::string GOAL_OUT_OF_THE_WAY = R"({"put": "goal", "at": [5, 12]})";

/// The level's own pace, at the quality that the tests play at.
constexpr float PLAY_TIME_SCALE = 1.15f, PLAY_PHYSICS_STEP = 0.023f;

class GameControllerTest : public ShellTest {
protected:
    static Ref<CollisionableObject> Goal() { return Controller().goals.at(0)->Get<CollisionableObject>(); }
    static int StoredScore() { return SaveManager::User().GetScore(Entry().codifiedIndex); }
    bool RunUntilLevelEnd() {
        return RunUntil([] { return Overlay::Instance()->IsShowed(); });
    }
};

TEST_F(GameControllerTest, AtMostThreeBallsFlyAndTheyShareOneTurnAndOneTry) {
    Open(GOAL_OUT_OF_THE_WAY + R"(, {"bricks": "stone", "line": [[-5.9, 7], [5.9, 7]]})", 6);
    // The shots go out at 80, 85, 90 and 95 degrees, while the stone row keeps earlier balls from
    // dropping out. Three of the six balls remain queued, so the fourth shot was refused.
    for (int shot = 0; shot < 4; ++shot) {
        Fire(80 + 5.f * shot);
        RunFor(0.55f);
    }
    EXPECT_EQ(Controller().numBallsAlive, 3);
    EXPECT_EQ(Balls(), 3);
    EXPECT_EQ(Controller().Tries(), 1);
    EXPECT_EQ(CountBroadcasts("SaveToMemento"), 1);
}

TEST_F(GameControllerTest, ALossWithBallsStillQueuedLeavesNoneInPlayAndNoneQueued) {
    Open(GOAL_OUT_OF_THE_WAY +
             R"(, {"bricks": "stone", "line": [[-0.6, 9], [0.6, 9]]}, {"put": "statue", "at": [0, 9.54]})",
         6);
    Fire();
    EXPECT_EQ(Controller().numBallsAlive, 1) << "counted as it leaves the queue";
    ASSERT_TRUE(RunUntilLevelEnd());
    // The extra two seconds would expose a ball that was still due to spawn when the level ended.
    RunFor(2);
    EXPECT_TRUE(Controller().GameLost);
    EXPECT_EQ(Controller().numBallsAlive, 0);
    EXPECT_EQ(Balls(), 0) << "the queue went with the level";
    EXPECT_EQ(Scenes::FindAll<Ball>().size(), 0U);
}

TEST_F(GameControllerTest, TheBallCounterFillsByTheClockAtAnyFrameRate) {
    WriteAsset("levels/trial.json", R"({"format": "level", "pieces": [)" + GOAL_OUT_OF_THE_WAY + "]}");
    Entry().name = "trial";
    Entry().balls = 10;
    // Loading the scene directly, without Open, lets the loop watch the counter from the first
    // frame.
    Scenes::Load(GAME_SCENE);
    std::map<std::string, double> shownAt;
    for (int frame = 0; frame < 200 && !shownAt.contains("10"); ++frame) {
        RunFrames(1);
        if (!GameController::instance) continue;
        // The idle rate of a level, half the busy one.
        ASSERT_EQ(Time::TargetFrameRate(), 30);
        const std::string& shown = Controller().cannon->pool->remainingBallsText->text;
        // Timing starts once "1" has shown, so texts before that are ignored. try_emplace keeps
        // the first frame of a value and leaves it alone while the text stands.
        if (shown == "1" || shownAt.contains("1")) shownAt.try_emplace(shown, Time::PreciseNow());
    }
    const float interval = Controller().cannon->pool->timeBetweenSpawns;
    ASSERT_TRUE(shownAt.contains("10"));
    // From 1 to 10 there are nine steps; at 0.1 s a step, "10" would be due 0.9 s after "1".
    const double late = shownAt["10"] - shownAt["1"] - 9 * interval;
    EXPECT_GE(late, -1e-6);
    EXPECT_LT(late, Time::Scale() / 30.0) << "no later than the frame after the tenth is due";
}

TEST_F(GameControllerTest, TheBoardIsRevealedOnlyOnce) {
    Open(GOAL_BELOW, 1);
    Messenger::Broadcast(events::GenerateLevel);
    RunFor(2);
    EXPECT_EQ(CountBroadcasts("StartAnimationEnded"), 1);
}

TEST_F(GameControllerTest, EachBallBuildsItsOwnCombo) {
    WriteAsset("ScoringData.json", R"({"pink": {"firstCombo": 2, "secondIncrement": 10.5}})");
    Open(GOAL_BELOW, 2);
    const std::vector<Ref<Ball>> balls = Scenes::FindAll<Ball>();
    Controller().IncreaseMultiplier(1);
    const auto worth = [](Ref<Ball> ball) {
        const int before = Score();
        Messenger::Broadcast(events::Scored, Goal(), ball);
        return Score() - before;
    };
    // The raised multiplier doubles what a ball earns: 100 + 1 gives 202 and 100 + 2 gives 204.
    // Past firstCombo the step is secondIncrement, so the third hit fits 100 + 3 × 10.5 = 131.5,
    // cut to 131 and doubled to 262.
    EXPECT_EQ(worth(balls[0]), 202);
    EXPECT_EQ(worth(balls[0]), 204);
    // The second ball starts from the beginning, and its hit does not disturb the first ball's
    // count.
    EXPECT_EQ(worth(balls[1]), 202);
    EXPECT_EQ(worth(balls[0]), 262);
    EXPECT_EQ(worth(nullptr), 101);
    EXPECT_EQ(ScoreObject("unlisted").GetScore(3), 103);
    EXPECT_EQ(ScoreManager::Points("pink", "unlisted"), 0);
}

TEST_F(GameControllerTest, TheFirstOutcomeIsFinal) {
    Open(GOAL_BELOW, 1);
    Messenger::Broadcast(events::FragileObjectBroken);
    Messenger::Broadcast(events::FragileObjectBroken);
    Goal()->HitWithoutBall();
    RunFor(3);
    EXPECT_EQ(CountBroadcasts("GameLost"), 1);
    EXPECT_EQ(CountBroadcasts("GameWon") + CountBroadcasts("ShowMoreBallsPopUp"), 0);

    // Entering again gives the level a fresh outcome. The broadcast counts run on across both
    // plays, so the GameLost expected below is still the one from the first.
    Enter();
    Goal()->HitWithoutBall();
    Messenger::Broadcast(events::FragileObjectBroken);
    EXPECT_EQ(CountBroadcasts("GameWon"), 1);
    EXPECT_EQ(CountBroadcasts("GameLost"), 1);
}

TEST_F(GameControllerTest, BoughtBallsPlayOnAndDecliningLoses) {
    Open(GOAL_OUT_OF_THE_WAY, 1);
    Fire();
    ASSERT_TRUE(RunUntilBroadcast("ShowMoreBallsPopUp"));
    // Accepting with one ball lets play go on, and using that ball up brings the offer back.
    Messenger::Broadcast(events::CloseMoreBallsPopUp, true, 1, "");
    RunFor(1);
    Fire();
    ASSERT_TRUE(RunUntilBroadcast("ShowMoreBallsPopUp"));
    Messenger::Broadcast(events::CloseMoreBallsPopUp, false, 0, "");
    EXPECT_TRUE(Controller().GameLost);
    EXPECT_EQ(StoredScore(), -1);
}

TEST_F(GameControllerTest, TheDecidingBounceSlowsDownAndEverythingReturns) {
    // Two balls do not earn this much here, so the stored score shows the win being lifted to the
    // first threshold.
    Entry().scores = {900000, 900001, 900002};
    Open(GOAL_BELOW, 2);
    Fire();
    ASSERT_TRUE(RunUntilBroadcast("FinalBounceEffectZoomIn", 2));
    // Measured in real time, since at a scale of 0.05 one real second is just 0.05 s of game time.
    const float zoomStart = Time::Real();
    ASSERT_TRUE(RunUntilBroadcast("GameWon", 4));
    EXPECT_GT(Time::Real() - zoomStart, 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.05f);
    EXPECT_FLOAT_EQ(Controller().mainCamera->orthographicSize, 2.6f);

    // The banner holds the freeze for as long as it takes in real time, however steeply the time scale has dropped.
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 0.002f; }));
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.001f);

    ASSERT_TRUE(RunUntilLevelEnd());
    EXPECT_EQ(CountBroadcasts("GameWinSequenceFinished"), 1);
    EXPECT_EQ(Balls(), 0);
    EXPECT_EQ(Time::Scale(), PLAY_TIME_SCALE);
    EXPECT_EQ(Time::PhysicsStep(), PLAY_PHYSICS_STEP);
    EXPECT_FLOAT_EQ(Controller().mainCamera->orthographicSize, CameraSizeController::ortographicCameraSize());
    EXPECT_EQ(StoredScore(), 900000) << "a win is worth the first star";
    EXPECT_EQ(Preferences::GetInt("LastLevelWon"), Entry().codifiedIndex);
    EXPECT_EQ(Controller().Tries(), 0);
}

TEST_F(GameControllerTest, AMissedDecidingShotHandsBackTheLevelsPace) {
    // The ball grazes past the goal: close enough for the close-up, too far to hit it.
    Open(R"({"put": "goal", "at": [0.5, 9]})", 2);
    Fire();
    ASSERT_TRUE(RunUntilBroadcast("FinalBounceEffectZoomIn", 2));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.05f);
    ASSERT_TRUE(RunUntilBroadcast("FinalBounceEffectZoomOut", 8));
    RunFor(1);
    EXPECT_FALSE(Controller().GameWon);
    EXPECT_EQ(Time::Scale(), PLAY_TIME_SCALE);
    EXPECT_EQ(Time::PhysicsStep(), PLAY_PHYSICS_STEP);
}

TEST_F(GameControllerTest, AZoomOnABallThatIsGoneDoesNotStrandTheCannon) {
    Open(GOAL_OUT_OF_THE_WAY, 2);
    FinalBounceEffect& zoom = *Controller().finalBounceEffect;
    // The ball handed over was not fired, so the zoom has to end by its timeout, within 4.2 s.
    // That leaves the cannon locked; the second zoom, on a null ball, has to unlock it as it ends.
    zoom.ZoomIn(Scenes::FindFirst<Ball>(), Goal(), 0, true);
    RunFor(4.2f);
    EXPECT_FALSE(zoom.IsZoomed()) << "it times out";
    EXPECT_TRUE(Controller().cannon->locked);

    zoom.ZoomIn(nullptr, Goal(), 0, true);
    ASSERT_TRUE(RunUntilBroadcast("FinalBounceEffectZoomOut", 2));
    EXPECT_FALSE(Controller().cannon->locked);
}

TEST_F(GameControllerTest, FiveLitSnowflakesEndTheLevelWithTheFinalParty) {
    Open(GOAL_BELOW, 1);
    Goal()->HitWithoutBall();
    ASSERT_TRUE(RunUntilBroadcast("GameWinSequenceFinished"));
    // The snowflakes are the ImmortalObjects under the win sequence. They have to be hit after the
    // sequence has finished and before the overlay closes the level.
    for (const auto& snowflake : Controller().gameWinSequence->Object()->GetAllInChildren<ImmortalObject>()) {
        snowflake->HitWithoutBall();
    }
    ASSERT_TRUE(RunUntilLevelEnd());
    EXPECT_EQ(CountBroadcasts("FinalPartyEnded"), 1);
    EXPECT_EQ(Controller().scoreManager->bonusScore, ScoreManager::Points("misc", "bonus"));
    EXPECT_EQ(StoredScore(), Score());
}

// The first level's lesson needs a second shot.
TEST_F(GameControllerTest, NoSingleBallWinsTheFirstLevel) {
    Entry().name = Level::Instance()->GetLevel(1, LevelIndex::LEVEL_ZERO_BRANCH)->name;
    Entry().balls = 1;
    // Tries 45 angles, from 2 to 178 degrees in steps of 4. Enter starts the level anew each time,
    // so a ball meets the full board and not what the last one left.
    for (float angle = 2; angle < 180; angle += 4) {
        Enter();
        PlayTurn(angle);
        ASSERT_FALSE(Controller().GameWon) << angle;
    }
}

TEST_F(GameControllerTest, AtTheLowestQualityALevelIsWonWithoutCloseUpOrCompanion) {
    // Set before Open, so that the level is built at this quality.
    AppConfig::Instance()->SetQualityLevel(QualityLevel::LOWEST);
    Open(GOAL_BELOW, 2);
    Fire();
    ASSERT_TRUE(RunUntilLevelEnd());
    EXPECT_TRUE(Controller().GameWon);
    EXPECT_FALSE(Controller().companionController);
    EXPECT_EQ(CountBroadcasts("FinalBounceEffectZoomIn"), 0);
}

TEST_F(GameControllerTest, APaintedBallDyesTheWaterUnderItsHoleAndOnlyTheFirstSplashRipples) {
    Open(GOAL_OUT_OF_THE_WAY, 2);
    const auto water = Scenes::FindFirst<HoleWater>();
    // Held by reference, so the reads at the end see what the splashes did to it.
    const Material& material = *water->Get<Renderer>()->OwnMaterial();
    const Ref<Ball> ball = Scenes::FindFirst<Ball>();
    ball->Paint(PaintColor::RED);
    for (const float x : {3.f, -3.f}) {
        ball->Object()->SetPosition2D({x, 4.8f});
        Messenger::Broadcast(events::BallInTheHole, Scenes::Find("Hole3")->Get<Hole>(), ball);
    }
    RunFor(1.1f);
    // The ripple point still belongs to the splash at x = 3, although one at -3 followed.
    EXPECT_FLOAT_EQ(material.GetVector("_Point").x, 0.75f);
    EXPECT_NEAR(material.GetColor("_Color3").r, PaintBucket::GetTintColor(PaintColor::RED).r, 1e-5);
    EXPECT_EQ(material.GetColor("_Color2"), water->tint);
}

TEST_F(GameControllerTest, TheShellsAnimationsFindAllThatTheyMove) {
    Open(GOAL_BELOW, 1);
    // A copy of the final party is added by hand, so that its animators are checked without having
    // to win the level first.
    Instantiate(Controller().gameWinSequence->finalParty);
    for (const auto& animator : Scenes::FindAll<Animator>(Search::All)) {
        EXPECT_EQ(animator->Problems(), std::vector<std::string>()) << animator->Address();
    }
}

}  // namespace
}  // namespace glint
