/*
 * Runs the recording and sharing buttons and the sound around the preview. Stopping or sharing
 * mutes the game and remembers what was on; the recorder's dismissal signal then brings that back
 * and marks the game ready to record again. The two buttons share this through PreviewButton, but
 * each keeps its own memory of the sound. Sharing is also broadcast, which hides the share buttons
 * that listen.
 */
#include "platform/recording/replay_kit_buttons.h"

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "platform/events.h"
#include "platform/recording/replay_kit.h"
#include "play/controller/game_controller.h"
#include "ui/level_dialogs/level_popover_landscape.h"
#include "ui/screen/game_ui_controller.h"

namespace glint {
namespace {

// Null when there is no game controller, so code that may run without one has to check the result.
Ref<ReplayKitController> Recorder() {
    return GameController::instance ? GameController::instance->replayKitController : nullptr;
}

void Report(const char* action) {
    const int level = Level::Instance()->SelectedLevel().AnalyticsCodifiedIndex();
    AnalyticsManager::Instance()->GameAction("replayKit", action, "", "", level, "");
}

}  // namespace

void PreviewButton::MuteForPreview() {
    if (!ReplayKitController::IsAvailable()) return;
    const Ref<SoundManager> sound = SoundManager::Instance();
    // Only sound that was on is noted, so a player who had already turned it off doesn't find it
    // on after the preview.
    musicActive = !sound->musicOff;
    fxsActive = !sound->soundFxOff;
    if (musicActive) sound->TurnOnOffMusic(false);
    if (fxsActive) sound->TurnOnOffSoundFx(false);
}

void PreviewButton::OnPreviewDismissed() {
    // The exchange clears the note as it is read, so a second dismissal doesn't switch the sound
    // again.
    if (std::exchange(musicActive, false)) SoundManager::Instance()->TurnOnOffMusic(false);
    if (std::exchange(fxsActive, false)) SoundManager::Instance()->TurnOnOffSoundFx(false);
    if (GameController::instance) GameController::instance->readyForRecording = true;
}

void PreviewButton::ListenForDismissal(std::function<void()> handler) {
    // Connected under this component, which is the key that Disconnect takes later.
    if (Recorder()) Recorder()->OnPreviewDismissedEvent.Connect(this, std::move(handler));
}

void ReplayKitButton::Describe(TypeBuilder<ReplayKitButton>& type) {
    type.Required("buttonText", &ReplayKitButton::buttonText);
}
GLINT_COMPONENT(ReplayKitButton);

void ReplayKitButton::OnStart() {
    if (ReplayKitController::IsAvailable()) ListenForDismissal([this] { OnPreviewDismissedEvent(); });
    // A button that starts while a recording is under way must offer to stop it.
    if (GameController::instance && GameController::instance->recording) SetRecordingStatus(true);
}

// Needs a game controller that has a recorder, and a current game UI, as they are used without a
// check.
void ReplayKitButton::StartRecording(bool useMicrophone) {
    Recorder()->StartRecording(useMicrophone);
    GameController::instance->readyForRecording = false;
    SetRecordingStatus(true);
    GameUIController::Current()->ShowRecordingIndicator(true);
    Report("start_recording");
}

void ReplayKitButton::StopRecording() {
    Recorder()->StopAndShare();
    MuteForPreview();
    SetRecordingStatus(false);
    GameUIController::Current()->ShowRecordingIndicator(false);
    Report("stop_recording");
}

void ReplayKitButton::SetRecordingStatus(bool recording) {
    // The animator is optional, and its trigger is the same for both states; only the text tells
    // them apart.
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetTrigger("Toggle");
    buttonText->text = Localization::Instance()->Get(recording ? "stop" : "record");
}

void ReplayKitShareButton::Describe(TypeBuilder<ReplayKitShareButton>& type) {
    type.Method("ShareVideo", &ReplayKitShareButton::ShareVideo);
}
GLINT_COMPONENT(ReplayKitShareButton);

void ReplayKitShareButton::OnStart() {
    Messenger::AddListener(events::ShareVideo, this, &ReplayKitShareButton::HideButton);
    ListenForDismissal([this] { OnPreviewDismissedEvent(); });
}

void ReplayKitShareButton::ShareVideo() {
    MuteForPreview();
    if (Recorder()) Recorder()->ShareVideo();
    Report("share_video");
    // This button listens too, so the broadcast hides it along with the others.
    Messenger::Broadcast(events::ShareVideo);
    const Ref<Popover> dialog = Object()->GetInParents<Popover>();
    // The landscape popover stays open; any other popover around the button closes.
    if (dialog && !dialog.As<LevelPopoverLandscape>()) dialog->Hide();
}

void ReplayKitShareButton::OnPreviewDismissedEvent() {
    OnPreviewDismissed();
    // One dismissal is enough, since the button connects only in OnStart and hides once it has
    // shared.
    if (Recorder()) Recorder()->OnPreviewDismissedEvent.Disconnect(this);
}

GLINT_COMPONENT(RecordingIndicator);

void RecordingIndicator::OnStart() { Get<Animator>()->SetTrigger("Start"); }

}  // namespace glint
