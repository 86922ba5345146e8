// The cannon and its balls in the real level shell, with its masks, its clock and its controller.
#include <ranges>

#include "core/config/app_config.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/trajectory_drawer.h"
#include "tests/play/shell_test.h"

namespace glint {
namespace {

class ShotsTest : public ShellTest {
protected:
    /// A score that cannot be reached keeps the level going, and the close-up's slow motion away.
    ShotsTest() {
        Entry().type = LevelType::SCORE;
        Entry().extra = "900000000";
        Entry().scores = {900000000, 900000001, 900000002};
    }

    static Cannon& Gun() { return *Controller().cannon; }
    static std::vector<Ref<Ball>> Flying() {
        std::vector<Ref<Ball>> balls = Scenes::FindAll<Ball>(Search::All);
        std::erase_if(balls, [](Ref<Ball> ball) { return !ball->onScene || ball->IsGone(); });
        return balls;
    }
};

TEST_F(ShotsTest, AFiredBallFollowsTheLineThatWasDrawn) {
    Open(R"({"put": "stone", "at": [0, 9.5], "grid": [9, 4], "spacing": 1.15, "stagger": true})", 12, LevelType::SCORE);
    for (int shot = 0; shot < 10; ++shot) {
        SCOPED_TRACE(shot);
        Gun().SetRotation(23 + 14.f * shot);
        Gun().drawer->superAim = shot % 2;
        RunFor(2.5f);
        const std::vector<Vec3> drawn = Gun().drawer->trajectoryData.trajectory;
        const Ref<Ball> ball = Gun().pool->GetFirstBall();
        Messenger::Broadcast(events::Shoot);
        ASSERT_TRUE(RunUntil([&] { return ball->onScene; }));

        // A frame is shorter than a step, so every point is seen.
        std::size_t reached = 0;
        for (; ball->simulated && reached + 1 < drawn.size(); RunFrames()) {
            if (glm::distance(Vec2(drawn[reached + 1]), ball->lastPosition) < 1e-4f) ++reached;
        }
        EXPECT_TRUE(reached + 1 == drawn.size() || glm::length(ball->initialVelocity) < 2.4f) << reached;
        ball->Die();
    }
}

TEST_F(ShotsTest, EveryKindOfBallEndsAmongTheGadgetsAndIsCounted) {
    Entry().name = "showcase_gadgets";
    Entry().balls = 3;
    Enter();
    const std::string kinds[] = {"normal",         "growing",           "growing_fire",    "fire",
                                 "gummy",          "booster_fire",      "booster_growing", "booster_score",
                                 "booster_double", "booster_shockwave", "booster_gummy"};
    RandomStream random(11);
    constexpr int SHOTS = 25;
    for (int shot = 0; shot < SHOTS; ++shot) {
        const std::string& kind = random.Pick(kinds);
        SCOPED_TRACE(fmt::format("shot {}: {}", shot, kind));
        Gun().pool->RegisterBall(Instantiate(Template::Load("Balls/" + kind), Gun().spawner->Position()), 0);
        Fire(random.Range(-5.f, 185.f));
        RunFor(0.6f);
        for (const float start = Time::Now(); !Flying().empty(); RunFrames()) {
            for (const Ref<Ball>& ball : Flying()) {
                const Vec2 at = ball->Object()->Position2D();
                // One on its way home rises over the frame towards the chute.
                if (!ball->HasEnded()) {
                    ASSERT_TRUE((Rect{{-6, 2.6f}, {6, 15.5f}}.Contains(at))) << at.x << ", " << at.y;
                }
                ASSERT_LT(Time::Now() - start, 60) << "stuck at " << at.x << ", " << at.y;
            }
        }
        ASSERT_EQ(Controller().numBallsAlive, 0);
        Gun().pool->RemoveBalls(Balls() - 3);
    }
    EXPECT_EQ(CountBroadcasts("BallShot"), SHOTS);
}

TEST_F(ShotsTest, ABallComesToRestOnlyWhenItIsStillOrInTheBox) {
    // On the eaves, shots at these angles were sent home while they fell freely towards the water.
    AppConfig::Instance()->SetQualityLevel(QualityLevel::HIGH);
    Entry().name = "024_eaves";
    Entry().balls = 12;
    Enter();
    std::vector<float> restingSpeeds;
    Messenger::AddListener(events::BallInTheBox, Controller().cannon.Get(), [&](Ref<Ball> ball) {
        if (!ball->IsInTheBox()) restingSpeeds.push_back(glm::length(ball->lastVelocity));
    });
    for (const float angle : {85.f, 125.f, 55.f, 100.f, 140.f, 70.f}) {
        SCOPED_TRACE(angle);
        Fire(angle);
        ASSERT_TRUE(RunUntil([] { return Controller().numBallsAlive == 0; }, 90));
        RunFor(1);
    }
    for (const float speed : restingSpeeds) EXPECT_LT(speed, RestCheck::STILL_SPEED);
}

TEST_F(ShotsTest, TheSweepCashesInABoosterBallAndScoresEveryShot) {
    Open(R"({"put": "stone", "at": [5.7, 13.8]})", 2, LevelType::SCORE);
    Gun().pool->RegisterBall(
        Instantiate(Template::Load("Balls/booster_fire"), Gun().pool->spawnPoint->ToWorld({1, 0, 0})));
    Gun().ShootAll();
    const int bonus = ScoreManager::Points("misc", "remainingBoosterBonus");
    EXPECT_EQ(Score(), bonus);
    EXPECT_EQ(Gun().pool->GetBalls().back()->Get<Ball>()->type, BallType::NORMAL);

    std::set<Ref<Ball>> fired;
    ASSERT_TRUE(RunUntil([&] {
        for (const Ref<Ball>& ball : Flying()) fired.insert(ball);
        return fired.size() == 3;
    }));
    EXPECT_GE(Score(), bonus + 3 * ScoreManager::Points("misc", "shootAllScore"));
    EXPECT_EQ(CountBroadcasts("BallShot"), 0);
}

// The close-up of a deciding shot slows time to a twentieth while the ball flies. The course after a bounce must not
// depend on where the physics steps happen to fall: a bounce off a corner, such as the tip of a post between two holes,
// magnifies the least difference, and had a ball miss its third mark by 0.08 units after a fall from the wall.
TEST_F(ShotsTest, InTheCloseUpTheBallMeetsEveryContactOfItsLine) {
    Open("", 5, LevelType::SCORE);
    Gun().drawer->superAim = true;
    for (float angle = 2; angle < 180; angle += 3) {
        SCOPED_TRACE(angle);
        while (Gun().RemainingBalls() < 2) Gun().AddBall();
        Gun().SetRotation(angle);
        RunFor(1);
        // The line ends where it meets the water, and the ball sinks on into the hole.
        constexpr float WATER = 5.1f;
        std::vector<Vec2> contacts;
        for (const std::vector<Vec3>& segment :
             Gun().drawer->trajectoryData.lineData.linePoints | std::views::drop(1)) {
            if (segment.front().y < WATER) break;
            contacts.emplace_back(segment.front());
        }
        const Ref<Ball> ball = Gun().pool->GetFirstBall();
        Messenger::Broadcast(events::Shoot);
        ASSERT_TRUE(RunUntil([&] { return ball->onScene; }));
        Controller().StartRoutine(Controller().ChangeTimeScale(0.05f, 0, 0));
        std::vector<Vec2> bounces;
        ASSERT_TRUE(RunUntil([&] {
            if (ball && !ball->IsGone()) bounces = ball->computedBounces;
            return !ball || ball->IsGone() || !ball->simulated;
        }));
        Controller().StartRoutine(Controller().RestoreTimeScale(0, 0));
        ASSERT_TRUE(RunUntil([] { return Controller().numBallsAlive == 0; }));

        if (contacts.size() < 3) bounces.resize(std::min(bounces.size(), contacts.size()));
        ASSERT_EQ(bounces.size(), contacts.size());
        for (std::size_t i = 0; i < bounces.size(); ++i) {
            EXPECT_LT(glm::distance(bounces[i], contacts[i]), 1e-4f)
                << "bounce " << i << " at " << bounces[i].x << ", " << bounces[i].y << "; the line's at "
                << contacts[i].x << ", " << contacts[i].y;
        }
    }
}

// A ball slides in whole steps of the pace at which it was aimed; at a pace that is no whole fraction of it, it flew
// off the curve between two of them (9 units off its mark at 2.5 times slower). So every step of the time scale's ramps
// to the close-up and back is a whole fraction of the step of play.
TEST_F(ShotsTest, WhileTheTimeScaleRampsEachStepIsAWholeFractionOfTheStepOfPlay) {
    Open("", 5, LevelType::SCORE);
    const float played = Time::PhysicsStep();
    int slower = 0;
    const auto check = [&] {
        const float fraction = played / Time::PhysicsStep();
        slower += fraction > 1.01f;
        EXPECT_NEAR(fraction, std::round(fraction), 1e-3f) << "at time scale " << Time::Scale();
        return false;
    };
    Controller().StartRoutine(Controller().ChangeTimeScale(0.05f, 0.5f, 0));
    std::ignore = RunUntil(check, 0.7f);
    Controller().StartRoutine(Controller().RestoreTimeScale(0.5f, 0));
    std::ignore = RunUntil(check, 0.7f);
    EXPECT_GT(slower, 20);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), played);
}

}  // namespace
}  // namespace glint
