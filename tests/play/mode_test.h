/// Plays the small levels of tests/data/ModeLevels.json, one for each level type.
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include "core/levels/level.h"
#include "engine/scene/data.h"
#include "engine/widgets/label.h"
#include "play/controller/game_controller.h"
#include "play/modes/game_mode.h"
#include "tests/support/game_test.h"
#include "tools/players/aiming.h"
#include "ui/screen/goal_container.h"

namespace glint {

class ModeTest : public GameTest {
protected:
    ModeTest() { WriteAsset("LevelsData.json", Data::Load("ModeLevels.json").Json().dump()); }

    /// Ready for the first shot. `change` may edit the level's record before it is loaded.
    void Enter(LevelType type, const std::function<void(LevelData&)>& change = {}) {
        const int number = static_cast<int>(type);
        Play("await scene GameLandscape");
        if (change) change(*Level::Instance()->GetLevel(number + 1, LevelIndex::MAIN_PATH));
        Play(fmt::format("level 0 {}\nuntil StartAnimationEnded\nwait 3", number));
    }

    /// Every one of these boards is empty under the cannon.
    void Miss() {
        ASSERT_TRUE(Game().WaitUntil([&] { return AimAt(Game(), 90) && Fire(Game()); }, 10));
        Play("await ballsInPlay 0");
    }

    static GameController& Controller() { return *GameController::instance; }
    static GameMode& Mode() { return *Controller().gameMode; }

    /// The texts on show, from left to right.
    static std::string Counter(Ref<GoalContainer> counter = Controller().goalContainer) {
        std::string shown;
        if (!counter->Object()->IsActive()) return shown;
        for (const Ref<Label>& label : counter->Object()->GetAllInChildren<Label>()) {
            shown += (shown.empty() ? "" : " ") + label->text;
        }
        return shown;
    }
};

}  // namespace glint
