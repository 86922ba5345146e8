/*
 * Runs the settings dialog, which also describes the level and offers ways out when it is opened
 * during a game. Show fills everything in before it calls the base class, and keeps _inGame for
 * the popovers opened from here. Those go through TakeClick, which lets one click through at a
 * time. Whether a recording runs is kept in the GameController rather than here, so it outlasts
 * the dialog.
 */
#include "ui/dialogs/settings_popover.h"
#include "tutorials/help/how_to_play_popover.h"

#include "core/bus/messenger.h"
#include "core/localization/localization.h"
#include "economy/lives/lives_system.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "platform/debug/debug_element.h"
#include "platform/recording/replay_kit.h"
#include "platform/recording/replay_kit_buttons.h"
#include "play/controller/game_controller.h"
#include "ui/dialogs/small_popovers.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/screen/game_ui_controller.h"
#include "ui/screen/selected_level.h"

namespace glint {

constexpr float CLICK_LOCK_SECONDS = 1;
constexpr Vec2 ROOM_FOR_RECORDING{-181, 0};

void SettingsPopover::Describe(TypeBuilder<SettingsPopover>& type) {
    using Self = SettingsPopover;
    type.Extends<Popover>()
        .Field("quitButton", &Self::quitButton)
        .Field("retryButton", &Self::retryButton)
        .Field("levelName", &Self::levelName)
        .Field("objetiveText", &Self::objetiveText)
        .Field("ornament1", &Self::ornament1)
        .Field("ornament2", &Self::ornament2)
        .Field("panelTransform", &Self::panelTransform)
        .Field("replayKitPanel", &Self::replayKitPanel)
        .Field("replayKitPopup", &Self::replayKitPopup)
        .Field("replayKitButton", &Self::replayKitButton)
        .Method("CloseSettingsPopover", &Self::CloseSettingsPopover)
        .Method("GiveUp", &Self::GiveUp)
        .Method("Retry", &Self::Retry)
        .Method("ShowHowToPlayPopover", &Self::ShowHowToPlayPopover)
        .Method("ShowAboutTheGamePopover", &Self::ShowAboutTheGamePopover)
        .Method("ReleaseSilmuateousClicLock", &Self::ReleaseSilmuateousClicLock)
        .Method("ToggleRecording", &Self::ToggleRecording)
        .Method("StartRecording", &Self::StartRecording)
        .Method("CloseReplayKitPopup", &Self::CloseReplayKitPopup);
}
GLINT_COMPONENT(SettingsPopover);

void SettingsPopover::Show(bool inGame) {
    const auto switcher = Object()->GetInChildren<DebugElementsSwitcher>(Search::All);
    if (switcher && DebugElement::showDebugButton()) switcher->Object()->SetActive(true);
    _inGame = inGame;
    // Both buttons may be left unset and are then skipped. Level zero offers no way out, even in a
    // game.
    for (const Ref<SceneObject>& wayOut : {quitButton, retryButton}) {
        if (wayOut) wayOut->SetActive(inGame && !selected_level::IsLevelZero());
    }
    // The level's labels and ornaments are used unchecked, so they need to be set only where the
    // dialog is opened in a game.
    if (inGame) DescribeLevel();
    Popover::Show();
}

void SettingsPopover::DescribeLevel() {
    levelName->text = selected_level::Title();
    ornament1->SetActive(!selected_level::IsLevelZero());
    ornament2->SetActive(!selected_level::IsLevelZero());
    objetiveText->text = selected_level::GoalText();
    // What follows only makes room for the recording panel: the main panel moves to x = -181 and
    // the other appears beside it.
    if (!ReplayKitController::IsAvailable()) return;
    panelTransform->SetAnchoredPosition(ROOM_FOR_RECORDING);
    replayKitPanel->SetActive(true);
}

void SettingsPopover::OnFrame() {
    if (BackPressed()) CloseSettingsPopover();
}

void SettingsPopover::CloseSettingsPopover() {
    UIController::PopoverAction(
        false, [this] { Hide(); }, UISound::CANCEL);
    // Sent for each closing that goes through here, including the one that starts a recording.
    Messenger::Broadcast(events::SettingsPopoverClosed);
}

void SettingsPopover::GiveUp() {
    const Action giveUp = [] { GameUIController::Current()->GiveUpButtonClicked(); };
    // The player is asked first only if neither condition holds, that is, lives can run out and
    // firstBall is no longer set.
    if (LivesSystem::HasInfiteLivesForever() || GameController::instance->firstBall) return giveUp();
    // Accepting runs giveUp; the empty last argument means that cancelling has no action of its
    // own.
    Messenger::Broadcast(events::ShowConfirmationMessage, Localization::Instance()->Get("exit_level"), giveUp, {});
}

void SettingsPopover::Retry() { GameUIController::Current()->RetryInGame(); }

void SettingsPopover::ShowHowToPlayPopover() {
    if (TakeClick()) UIController::Instance->howToPlayPopover()->Show(_inGame);
}

void SettingsPopover::ShowAboutTheGamePopover() {
    if (TakeClick()) UIController::Instance->aboutTheGamePopover()->Show(_inGame);
}

bool SettingsPopover::TakeClick() {
    // Tests and sets the lock in one step. The first click finds it open and closes it; one 0.4
    // seconds later is refused, and as it returns before the scheduling, it does not prolong the
    // lock.
    if (std::exchange(simultaneousClicLock, true)) return false;
    Schedule("ReleaseSilmuateousClicLock", CLICK_LOCK_SECONDS);
    PlayUISound(&SoundManager::guiClick);
    return true;
}

// A running recording stops at once, without a question. Otherwise the popup opens, but only if
// the game is ready for recording; if not, the press does nothing.
void SettingsPopover::ToggleRecording() {
    const Ref<GameController> game = GameController::instance;
    if (game->recording) {
        replayKitButton->StopRecording();
        game->recording = false;
    } else if (game->readyForRecording) {
        replayKitPopup->SetActive(true);
    }
}

void SettingsPopover::StartRecording(bool useMicrophone) {
    // Set here by hand, as ToggleRecording goes by this flag to decide whether the next press
    // stops or starts.
    GameController::instance->recording = true;
    CloseReplayKitPopup();
    replayKitButton->StartRecording(useMicrophone);
    // Closes the whole dialog too, so that the settings do not stay over the game being recorded.
    CloseSettingsPopover();
}

void SettingsPopover::CloseReplayKitPopup() { replayKitPopup->SetActive(false); }

}  // namespace glint
