/*
 * Makes a scene's dialogs on demand and passes requests to open or close them through one gate. A
 * request to raise the overlay while it is up goes into a queue, and each overlay-hidden event
 * takes one request from the front. The class also settles who gets the back key, and ends the
 * touches on a scene as something comes to cover it.
 */
#include "ui/dialogs/ui_controller.h"

#include <utility>

#include "core/bus/messenger.h"
#include "engine/input/input.h"
#include "engine/scene/type_builder.h"
#include "ui/dialogs/alerts_loading_popover.h"
#include "ui/dialogs/settings_popover.h"
#include "ui/dialogs/small_popovers.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/level_dialogs/level_popover.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

constexpr Color HELD_REQUEST_DIM = Color::Bytes(6, 21, 56).WithAlpha(Overlay::DIM_ALPHA);

void Play(UISound sound) {
    // PLAY_CLICK matches here and on the next check, so it plays both clips.
    if (sound == UISound::CLICK || sound == UISound::PLAY_CLICK) PlayUISound(&SoundManager::guiClick);
    if (sound == UISound::PLAY_CLICK) PlayUISound(&SoundManager::playClick);
    if (sound == UISound::CANCEL) PlayUISound(&SoundManager::guiCancel);
}

// Only a request to raise can wait here: an empty optional does not equal true, so it passes like
// false does.
bool MustWait(std::optional<bool> overlay) { return overlay == true && Overlay::Instance()->IsShowed(); }

}  // namespace

void UIController::Describe(TypeBuilder<UIController>& type) {
    type.Method("AskLivesButtonClicked", &UIController::AskLivesButtonClicked)
        .Method("SendLivesButtonClicked", &UIController::SendLivesButtonClicked)
        .Method("InviteFriendsButtonClicked", &UIController::InviteFriendsButtonClicked)
        .Method("CloseFacebookRequestsButtonClicked", &UIController::CloseFacebookRequestsButtonClicked);
}
GLINT_COMPONENT(UIController);

void UIController::PopoverAction(std::optional<bool> overlay, Action callback, UISound sound) {
    // The bare overlay tests that a value is present, not that it is true, so the daily flag holds
    // back lowering as well as raising.
    if (MustWait(overlay) || (overlay && Instance && Instance->showingDailySendLives)) {
        return Hold({overlay, std::move(callback), sound, HELD_REQUEST_DIM});
    }
    if (overlay) *overlay ? Overlay::Instance()->Show() : Overlay::Instance()->Hide();
    if (callback) callback();
    Play(sound);
}

void UIController::PopoverAction(std::optional<bool> overlay, Action callback, UISound sound, Color fadeColor) {
    // Waiting is settled before the colour is set, so that a queued request does not recolour the
    // overlay that is still up.
    if (MustWait(overlay)) return Hold({overlay, std::move(callback), sound, fadeColor});
    Overlay::Instance()->SetFadeColor(fadeColor);
    PopoverAction(overlay, std::move(callback), sound);
}

bool UIController::IsDialogUp() {
    return (Overlay::IsInstanceValid() && Overlay::Instance()->IsShowed()) || Popover::AnyOnShow();
}

void UIController::Hold(PopupQueued request) {
    // The queue belongs to the controller, so without one the request is dropped and its callback
    // does not run.
    if (Instance) Instance->popupsQueue.push_back(std::move(request));
}

void UIController::OnOverlayHidden() {
    if (popupsQueue.empty()) return;
    // The request leaves the queue before it runs, because running it may queue it again at the
    // back. With A and B waiting, A raises the overlay and B stays until the next hidden event.
    const PopupQueued request = std::move(popupsQueue.front());
    popupsQueue.pop_front();
    PopoverAction(request.overlay, request.callback, request.sound, request.color);
}

bool UIController::BackPressed() {
    // TakeKeyPress comes last because it uses up the press; an alert with a claim must find it
    // untouched.
    return Input::KeyPressed(Key::Escape) && !(Instance && Instance->alertsLoadingPopover()->ClaimsBackKey()) &&
           Input::TakeKeyPress(Key::Escape);
}

bool UIController::ScreenBackPressed() {
    // The holder is checked before BackPressed, which would take the key away from the dialog.
    return Input::KeyPressed(Key::Escape) && !Popover::BackKeyHolder() && BackPressed();
}

Ref<LevelPopover> UIController::levelPopover() {
    return _place == Place::Map ? Dialog<LevelPopover>(_levelPopover, "LevelPopoverMap")
                                : Dialog<LevelPopover>(_levelPopover, "LevelPopoverLandscape", "LevelPopoverCanvas");
}

Ref<AlertsLoadingPopover> UIController::alertsLoadingPopover() {
    return Dialog<AlertsLoadingPopover>(_alertsLoadingPopover, "AlertsLoadingPopover");
}

Ref<SettingsPopover> UIController::settingsPopover() {
    return Dialog<SettingsPopover>(_settingsPopover,
                                   _place == Place::Map ? "SettingsPopoverMap" : "SettingsPopoverLandscape");
}

Ref<AboutTheGamePopover> UIController::aboutTheGamePopover() {
    return Dialog<AboutTheGamePopover>(_aboutTheGamePopover, "AboutTheGamePopover");
}

void UIController::OnCreate() { Instance = this; }

void UIController::OnStart() {
    Messenger::AddListener(events::OverlayHidden, this, &UIController::OnOverlayHidden);
    alertsLoadingPopover()->Init();
    if (_place != Place::Elsewhere) levelPopover()->Init();
}

void UIController::OnLateFrame() {
    // Late, so that whatever came up in this frame's hooks, calls and routines counts before the next release.
    if (!std::exchange(_sceneCovered, SceneIsCovered()) && _sceneCovered) Input::EndTouches();
}

void UIController::OnDestroy() {
    // If another controller has already put itself in Instance, this one must leave it there.
    if (Instance == this) Instance = nullptr;
}

}  // namespace glint
