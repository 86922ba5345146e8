/// Plays a board of the test's own in the real game, for a player who has unlocked every booster and power-up.
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "play/controller/game_controller.h"
#include "play/scoring/score_manager.h"
#include "tests/support/game_test.h"
#include "tools/players/aiming.h"

namespace glint {

class PowersTest : public GameTest {
protected:
    /// The main levels before the trial: a plain one, and then one for each unlock.
    static constexpr int LESSONS = 11;
    static constexpr int BALLS = 6;

    /// The board also has a goal walled into a far corner, which keeps the level from being won.
    void Prepare(const std::string& pieces, int levelsWon = LESSONS) {
        using enum Tutorials;
        const Tutorials unlocks[LESSONS + 1] = {NONE,         SUPER_AIM,     SCORE_MULTIPLIER,  FLURRIKS,
                                                GROWING_BALL, DOUBLE_BALL,   FIRE_BALL,         SHOCK_WAVE,
                                                SUN_BLAST,    BOOSTERS_PACK, FIRE_BALL_POWERUP, NONE};
        const auto entry = [](int number, int branch, Tutorials tutorial) {
            return nlohmann::ordered_json{{"number", number},
                                          {"branch", branch},
                                          {"type", 0},
                                          {"balls", BALLS},
                                          {"scores", {1000, 20000, 50000}},
                                          {"extra", nullptr},
                                          {"tutorial", tutorial}};
        };
        nlohmann::ordered_json catalogue{{"000_first_light", entry(0, -2, INTRO)}};
        const std::string board = R"({"format": "level", "pieces": [{"put": "goal", "at": [5.2, 13.4]},
            {"put": "stone", "at": [5.2, 13.4], "ring": 0.55, "count": 7})" +
                                  (pieces.empty() ? "" : "," + pieces) + "]}";
        for (int number = 0; number <= LESSONS; ++number) {
            const std::string name = "trial_" + std::to_string(number);
            catalogue[name] = entry(number, 0, unlocks[number]);
            WriteAsset("levels/" + name + ".json", board);
        }
        catalogue["summer"] = entry(0, 5, NONE);
        WriteAsset("LevelsData.json", catalogue.dump());
        Play(fmt::format("progress {}\nawait scene Castle_Zone_Water", levelsWon));
    }

    void Enter(int number = LESSONS) {
        Play(fmt::format("level 0 {}\nuntil StartAnimationEnded\nwait 3", number));
        Messenger::Observe([heard = _heard](std::string_view name) { heard->emplace_back(name); });
    }

    void Open(const std::string& pieces = "") {
        Prepare(pieces);
        Enter();
    }

    /// Straight down.
    void Shoot() {
        ASSERT_TRUE(Game().WaitUntil([&] { return Fire(Game()); }, 10));
        ASSERT_TRUE(Game().WaitUntil([] { return static_cast<bool>(BallInPlay()); }, 2));
    }

    void PlayTurn() {
        Shoot();
        Play("await ballsInPlay 0\nwait 1");
    }

    /// Sends the ball in play on its way from there, and lets it fly for a while.
    void Throw(Vec2 from, Vec2 velocity, float seconds) {
        ASSERT_TRUE(BallInPlay());
        BallInPlay()->SetPosition(from);
        BallInPlay()->SetVelocity(velocity);
        Game().Wait(seconds);
    }

    static GameController& Controller() { return *GameController::instance; }
    static int Score() { return Controller().scoreManager->Score(); }
    static int Owned(PowerUpType type) { return SaveManager::User().PowerUps(type); }
    static Ref<Ball> BallInPlay() { return Controller().ballsAlive.empty() ? nullptr : Controller().ballsAlive.back(); }
    int Heard(std::string_view event) const { return static_cast<int>(std::ranges::count(*_heard, event)); }

    /// The kinds of the waiting balls that are not normal, from the front.
    static std::vector<BallType> WaitingBoosters() {
        std::vector<BallType> kinds;
        for (const Ref<SceneObject>& ball : Controller().cannon->pool->GetBalls()) {
            if (ball->Get<Ball>()->type != BallType::NORMAL) kinds.push_back(ball->Get<Ball>()->type);
        }
        return kinds;
    }

private:
    std::shared_ptr<std::vector<std::string>> _heard = std::make_shared<std::vector<std::string>>();
};

}  // namespace glint
