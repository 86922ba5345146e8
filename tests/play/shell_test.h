/// A test of a board in the real level shell, entered without the boot scene or the map.
#pragma once

#include <fmt/format.h>

#include "core/levels/level.h"
#include "core/scene_names.h"
#include "flight/cannon/cannon.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/modes/game_mode.h"
#include "play/scoring/score_manager.h"
#include "tests/support/services_test.h"

namespace glint {

class ShellTest : public ServicesTest {
protected:
    static constexpr float STRAIGHT_DOWN = 90;

    /// The catalogue entry that the board is played as: one without a tutorial.
    ShellTest() { Level::Instance()->selectedLevelIndex = {1, LevelIndex::MAIN_PATH}; }
    static LevelData& Entry() { return Level::Instance()->SelectedLevel(); }
    static GameController& Controller() { return *GameController::instance; }
    static int Score() { return Controller().scoreManager->Score(); }
    static int Balls() { return Controller().cannon->RemainingBalls(); }

    /// Opens a board of these pieces, written as in a level file, and waits until the cannon is full.
    void Open(const std::string& pieces, int balls, LevelType type = LevelType::COLORED) {
        WriteAsset("levels/trial.json", R"({"format": "level", "pieces": [)" + pieces + "]}");
        Entry().name = "trial";
        Entry().type = type;
        Entry().balls = balls;
        Enter();
    }

    void Enter() {
        const int loads = CountBroadcasts("LevelLoaded");
        Scenes::Load(GAME_SCENE);
        ASSERT_TRUE(RunUntil([&] { return CountBroadcasts("LevelLoaded") > loads; }));
        Messenger::Broadcast(events::GenerateLevel);
        ASSERT_TRUE(RunUntil([] { return Controller().HasEntered() && Balls() == Entry().balls; }));
        RunFor(0.6f);
    }

    void Fire(float angle = STRAIGHT_DOWN) {
        Controller().cannon->SetRotation(angle);
        Messenger::Broadcast(events::Shoot);
    }

    /// Fires, and waits until that ball has gone and what it broke has vanished.
    void PlayTurn(float angle = STRAIGHT_DOWN) {
        Fire(angle);
        ASSERT_EQ(Controller().numBallsAlive, 1);
        ASSERT_TRUE(RunUntil([] { return Controller().numBallsAlive == 0; }));
        RunFor(1);
    }

    bool RunUntilBroadcast(std::string_view name, float seconds = 60) {
        const int before = CountBroadcasts(name);
        return RunUntil([&] { return CountBroadcasts(name) > before; }, seconds);
    }
};

}  // namespace glint
