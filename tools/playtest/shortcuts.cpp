/*
 * Puts the game into a chosen state by setting what it reads: the selected level and session, the
 * saved user, or an open dialog. GoToLevel keeps the Driver waiting until a LevelLoaded broadcast
 * arrives, whereas the other functions return without waiting. WriteProgress swaps in a new user
 * and relies on WinFirstLevels to fill it before saving.
 */
#include "tools/playtest/shortcuts.h"

#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "core/scene_names.h"
#include "economy/lives/lives_popover.h"
#include "engine/host/preferences.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "map/screen/map_ui_controller.h"
#include "play/controller/game_controller.h"
#include "tools/playtest/driver.h"
#include "tutorials/level/selected_tutorial.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/overlay/overlay.h"
#include "ui/power_ups/power_up_unlocked_popover.h"
#include "ui/power_ups/pre_level_purchase_popover.h"

namespace glint {

bool GoToLevel(Driver& driver, int branch, int number) {
    constexpr float PATIENCE_SECONDS = 20;
    // Long enough for the boot loader to leave, and for a loading panel to finish going.
    constexpr float SETTLING_SECONDS = 2;
    driver.WaitUntil([&] { return driver.LastBroadcastFrame("LevelLoaded") >= 0; }, PATIENCE_SECONDS);
    driver.Wait(SETTLING_SECONDS);
    // The catalogue is asked for number + 1, while the index below holds number itself: for 4,
    // level 5 is looked up and {4, branch} is selected. Checking first leaves the selection
    // untouched on failure.
    if (!Level::Instance()->GetLevel(number + 1, branch)) return false;

    Level::Instance()->selectedLevelIndex = {number, branch};
    GameController::Session() = {};
    // The map gives the creatures away on the level that teaches them.
    GameController::Session().playWithFlurriks = SelectedTutorial() == Tutorials::FLURRIKS;
    // Taken before the load, so that an earlier broadcast cannot pass for this one: with 500 here,
    // one from frame 120 is ignored and one from frame 640 ends the wait.
    const int asked = Time::FrameCount();
    Overlay::Instance()->LoadLevel(GAME_SCENE,
                                   UIController::Instance ? UIController::Instance->Object()->Parent() : nullptr);
    return driver.WaitUntil([&] { return driver.LastBroadcastFrame("LevelLoaded") > asked; }, PATIENCE_SECONDS);
}

// Numbers start at 1 here, so 3 writes levels 1, 2 and 3, and 0 writes nothing.
void WinFirstLevels(int levels) {
    constexpr int SCORE_OF_AN_UNLISTED_LEVEL = 1000;
    for (int number = 1; number <= levels; ++number) {
        const LevelData* level = Level::Instance()->GetLevel(number, LevelIndex::MAIN_PATH);
        SaveManager::User().SetScore(number, level ? level->scores[0] : SCORE_OF_AN_UNLISTED_LEVEL);
        SaveManager::User().SetStar(number, 1);
    }
}

void WriteProgress(int levels) {
    AppConfig::Instance()->LoadConfig();
    SaveManager::Instance()->Init();
    // A new record, not the one that is there: nothing won before is kept.
    const std::string id = SaveManager::User().FBUserID;
    // The id is copied out beforehand because this replaces the user it was read from.
    SaveManager::SetUser(VelmoraUser());
    SaveManager::User().FBUserID = id;
    WinFirstLevels(levels);
    SaveManager::Instance()->SaveUser();
    Preferences::SetInt("LevelZeroCompleted", 1);
}

bool ShowDialog(const std::string& name) {
    if (!UIController::Instance || !Template::Find(Popover::POPOVER_PATH + name)) return false;
    // Some take what their callers would give them; the lives dialog brings its own dimming.
    if (name == "LivesPopover") {
        UIController::Instance->livesPopover()->ShowLivesPopUp(true, nullptr, nullptr);
        return true;
    }
    if (name == "PowerupUnlockedPopUp") {
        const Ref<MapUIController> map = MapUIController::Current();
        if (!map) return false;
        map->powerUpUnlockedPopover()->Show(PowerUpType::SUPER_AIM);
        return true;
    }
    // The name is captured by copy, so the action does not depend on the caller's string still
    // existing. The true returned below means that opening was requested, not that a dialog was
    // made.
    UIController::PopoverAction(
        true,
        [name] {
            const Ref<Popover> dialog = Popover::InstantiatePopover(name, "Popovers");
            if (const Ref<PreLevelPurchasePopover> purchase = dialog.As<PreLevelPurchasePopover>()) {
                purchase->Show(PowerUpType::FLURRIKS, nullptr);
            } else if (dialog) {
                dialog->Show();
            }
        },
        UISound::CLICK);
    return true;
}

}  // namespace glint
