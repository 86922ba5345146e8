/*
 * Turns the map's taps, back key and bus events into dialogs, scene loading and HUD fades. Most
 * handlers wrap the opening of a dialog in a callback and give it to PopoverAction with a click
 * sound. That callback may run later than the tap, so it captures what it needs. The HUD's buttons
 * themselves belong to MenuController, which this class asks to show them.
 */
#include "map/screen/map_ui_controller.h"

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/scene_names.h"
#include "economy/wheel/wheel_button.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas_group.h"
#include "map/chests/treasure_chest_controller.h"
#include "map/cover/cover_camera_animation.h"
#include "map/events.h"
#include "map/map_controller.h"
#include "map/roadblocks/roadblock_popover.h"
#include "map/screen/menu_controller.h"
#include "tutorials/map/castle_tutorials_manager.h"
#include "ui/dialogs/settings_popover.h"
#include "ui/dialogs/small_popovers.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/level_dialogs/level_popover_map.h"
#include "ui/overlay/overlay.h"
#include "ui/power_ups/power_up_unlocked_popover.h"
#include "ui/screen/selected_level.h"

namespace glint {
namespace {

constexpr float MENU_FADE_SECONDS = 0.2f;

// While one of these is due, OnStart passes true to SpecialOffers, so that no new offer is
// announced on top of it.
bool IsNoticeComing() {
    return MapController::NextLevelUnlockPowerUp() || CastleTutorialsManager::WillShowTutorial() ||
           MapController::ShowBrendle() || MapController::IsUserInRoadblock();
}

}  // namespace

void MapUIController::Describe(TypeBuilder<MapUIController>& type) {
    using Self = MapUIController;
    // The strings are how methods are reached by name: DailyPopup schedules "ShowDailyPopup" this
    // way. A rename has to change the string and its callers together, since the compiler does not
    // compare them.
    type.Extends<UIController>()
        .Required("menuParent", &Self::menuParent)
        .Required("menuController", &Self::menuController)
        .Method("DelayedPlay", &Self::DelayedPlay)
        .Method("ShowBrendlePopover", &Self::ShowBrendlePopover)
        .Method("CloseBrendlePopover", &Self::CloseBrendlePopover)
        .Method("SettingsButtonClicked", &Self::SettingsButtonClicked)
        .Method("ShowMessagesButtonClicked", &Self::ShowMessagesButtonClicked)
        .Method("ShowXPromoButtonClicked", &Self::ShowXPromoButtonClicked)
        .Method("XPromoClicked", &Self::XPromoClicked)
        .Method("HalvornButtonClicked", &Self::HalvornButtonClicked)
        .Method("LivesButtonClicked", &Self::LivesButtonClicked)
        .Method("ShowDailyPopup", &Self::ShowDailyPopup)
        .Method("ShowSpecialOfferPopup", &Self::ShowSpecialOfferPopup)
        .Method("DailySendLives", &Self::DailySendLives);
}
GLINT_COMPONENT(MapUIController);

// Hides the base class's function of the same name, so SceneIsCovered asks both. MapDragLinear
// reads this one too, to ignore the wheel under a dialog.
bool MapUIController::IsDialogUp() {
    // A tapped chest dims the map only after a moment.
    const Ref<TreasureChestController> chests = TreasureChestController::instance;
    if (chests && chests->TreasureChestOpened) return true;
    return Overlay::Instance()->IsShowed() || Scenes::FindFirst<AboutTheGamePopover>() ||
           Scenes::FindFirst<RoadblockPopover>();
}

Ref<RoadblockPopover> MapUIController::roadblockPopover() {
    return Dialog<RoadblockPopover>(_roadblockPopover, "RoadblockPopover", "RoadblockPopoverCanvas");
}

Ref<QuitPopover> MapUIController::quitPopover() { return Dialog<QuitPopover>(_quitPopover, "QuitPopover"); }

void MapUIController::OnStart() {
    UIController::OnStart();
    Messenger::AddListener(events::LevelSelected, this, &MapUIController::OnLevelSelected);
    // Even with a notice coming, the stored offer is checked and deleted if it is no longer valid;
    // only the choice of a new one is held back.
    if (AppConfig::Instance()->SpecialOffersActive) SpecialOffers(IsNoticeComing());
}

void MapUIController::OnFrame() {
    // Back asks about quitting only when nothing else is up, so a press meant for a dialog or a
    // tutorial does not also open this one.
    if (!IsDialogUp() && !CastleTutorialsManager::anyMapTutorialActive() && ScreenBackPressed())
        PopoverAction(
            true, [this] { quitPopover()->Show(); }, UISound::CLICK);
}

void MapUIController::OnApplicationPause(bool paused) {
    if (!paused) StartRoutine(CheckOffersAfterResume());
}

Routine MapUIController::CheckOffersAfterResume() {
    co_await Until([] { return !AppConfig::Instance()->paused; });
    // Read after the wait, so the answers are those of the resumed game. Passing false leaves
    // IsNoticeComing out, but a coming tutorial still stops a fresh choice inside
    // ShowSpecialOffer.
    if (AppConfig::Instance()->SpecialOffersActive && !CastleTutorialsManager::anyMapTutorialActive())
        SpecialOffers(false);
}

void MapUIController::OnOverlayHidden() {
    UIController::OnOverlayHidden();
    menuParent->SetActive(true);
}

void MapUIController::OnLevelSelected(LevelIndex node) {
    // Keeps a tap on a node behind an open popover from replacing the level that popover shows.
    if (Overlay::Instance()->IsShowed() || levelPopover()->Object()->IsSelfActive()) return;
    const LevelData* level = Level::Instance()->GetLevel(node.Number, node.Branch);
    if (!level) return;
    // Captures the pointer, not a copy, so the level's data must stay in place until the callback
    // runs. The selection is made in here, just before Show, so it does not change for a request
    // that never opens.
    const auto open = [this, level] {
        Level::Instance()->SetSelectedLevel(*level);
        levelPopover().As<LevelPopoverMap>()->Show(*level);
    };
    PopoverAction(true, open, UISound::CLICK);
}

void MapUIController::DelayedPlay() {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlayMusicClip(sounds->loadingMusicTheme);
    // No level is passed along: the selection has to be made beforehand, as OnLevelSelected does.
    Overlay::Instance()->LoadLevel(GAME_SCENE, Object()->Parent());
    selected_level::ReportFunnelStep("_loading_displayed");
}

void MapUIController::ShowMenuButtons(bool animate) {
    const Ref<MenuController> menu = Object()->GetInChildren<MenuController>();
    menu ? menu->SnowMenuButtons(animate) : Log::Warning("menuController is null");
}

void MapUIController::HideMenu() {
    menuController->WheelBtn->Get<WheelButton>()->OnHideMenu();
    StartRoutine(FadeMenu(1, 0));
}

void MapUIController::ShowMenu() {
    menuController->WheelBtn->Get<WheelButton>()->OnShowMenu();
    StartRoutine(FadeMenu(0, 1));
}

Routine MapUIController::FadeMenu(float from, float to) {
    const Ref<CanvasGroup> menu = menuParent->Get<CanvasGroup>();
    // Captures by value because the tween is returned and runs after this function's locals are
    // gone. Only the alpha changes; the HUD's objects stay active.
    return Tween(MENU_FADE_SECONDS, [=](float progress) { menu->alpha = Lerp(from, to, progress); });
}

void MapUIController::RoadblockButtonClicked(std::optional<std::vector<std::string>> flowersSenders) {
    // Takes its own copy of the senders, as the caller's list may be gone by the time the
    // request's turn comes.
    const auto open = [this, flowersSenders] {
        // The gate may have been opened while this request waited its turn.
        if (!MapController::NextRoadblock()) return Overlay::Instance()->Hide();
        roadblockPopover()->ShowWithFlowersSenders(flowersSenders);
    };
    PopoverAction(true, open, UISound::CLICK);
}

void MapUIController::ShowPowerUpUnlocked(PowerUpType powerUp) { powerUpUnlockedPopover()->Show(powerUp); }

void MapUIController::ShowBrendlePopover() {
    PopoverAction(
        true, [this] { brendlePopover<Popover>()->Show(); }, UISound::CLICK);
}

void MapUIController::CloseBrendlePopover() {
    // The first argument is false because this closes a dialog; the handlers that open one pass
    // true.
    PopoverAction(
        false, [this] { brendlePopover<Popover>()->Hide(); }, UISound::CLICK);
}

void MapUIController::SettingsButtonClicked() {
    // A coming tutorial blocks the settings, except while the camera rests on the cover. Once it
    // starts to move off, transitioning() is true and the tap is ignored again.
    const bool onStillCover = CoverCameraAnimation::inCover() && !CoverCameraAnimation::transitioning();
    if (CastleTutorialsManager::WillShowTutorial() && !onStillCover) return;
    PopoverAction(
        true, [this] { settingsPopover()->Show(false); }, UISound::CLICK);
}

void MapUIController::ComingSoonClicked() { aboutTheGamePopover()->Show(false); }

void MapUIController::ShowMessagesButtonClicked() {
    PlayUISound(&SoundManager::guiClick);
    // Flips on each tap, so only every other one is reported as a view: the first, the third and
    // so on.
    inboxRegistered = !inboxRegistered;
    if (!inboxRegistered) return;
    AnalyticsManager::Instance()->GameAction("map", "view", "inbox", "",
                                             Level::Instance()->lastPlayedLevelCodifiedIndex, "");
}

void MapUIController::ShowXPromoButtonClicked() { PlayUISound(&SoundManager::guiClick); }

}  // namespace glint
