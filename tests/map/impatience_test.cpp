/*
 * Opens four map dialogs in turn with random double taps and early back keys, forty rounds over.
 * After each one the map must be free of dialogs again, and the coins must end as they began.
 */
#include <random>

#include "map/screen/map_ui_controller.h"
#include "tests/map/map_test.h"
#include "tools/playtest/game_state.h"

namespace glint {
namespace {

using ImpatienceTest = MapTest;

TEST_F(ImpatienceTest, DoubleTapsAndHastyBackKeysNeitherStrandADialogNorCostCoins) {
    EnterMap(30, [] {
        for (const char* lesson : {"WheelSpinTutorial", "WheelChestTutorial"}) Player().SetIntProgressPref(lesson, 1);
    });
    Play("wait 3");
    const int coins = Player().Coins();
    // Default seeding repeats the same taps and pauses on every run, so a failing round can be
    // replayed.
    std::minstd_rand dice;
    for (int round = 0; round < 40; ++round) {
        for (const std::string name : {"Settings", "Level 30", "Roadblock", "Wheel"}) {
            SCOPED_TRACE(fmt::format("{} in round {}", name, round));
            const std::vector<Clickable> buttons = Clickables();
            const auto button = std::ranges::find(buttons, name, &Clickable::name);
            ASSERT_NE(button, buttons.end());
            for (int taps = 1 + dice() % 2; taps > 0; --taps) Game().Tap(button->pixel);
            // One to five presses, each after 0 to 13 frames, so some land while a dialog is still
            // opening.
            for (int presses = 1 + dice() % 5; presses > 0; --presses) {
                for (int frames = dice() % 14; frames > 0; --frames) Game().Frame();
                Play("key escape");
            }
            Play("wait 3");
            for (int tries = 0; tries < 4 && MapUIController::IsDialogUp(); ++tries) Play("key escape\nwait 3");
            Play("expect no dialogs");
            ASSERT_FALSE(MapUIController::IsDialogUp());
        }
    }
    EXPECT_EQ(Player().Coins(), coins);
}

}  // namespace
}  // namespace glint
