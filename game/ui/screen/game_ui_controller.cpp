/*
 * Turns the buttons of a running or finished level into one way out: back to the map or into a new
 * attempt. A handler first claims the player's single choice with `TakeChoice`, then closes its
 * dialog, and after a short delay `DelayedExit` or `DelayedRetry` loads the scene. When no life is
 * left for a new attempt, the lives dialog comes in between and the choice is opened again.
 * `_levelWon`, set as the level ends, steers the summary's buttons and the names they report.
 */
#include "ui/screen/game_ui_controller.h"

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/scene_names.h"
#include "economy/lives/lives_system.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/button.h"
#include "flight/cannon/cannon.h"
#include "flight/events.h"
#include "map/map_controller.h"
#include "platform/recording/replay_kit.h"
#include "play/controller/game_controller.h"
#include "play/modes/game_mode.h"
#include "play/undo/undo_screen.h"
#include "tutorials/intro_tutorial.h"
#include "ui/dialogs/lives_offer.h"
#include "ui/dialogs/settings_popover.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/level_dialogs/level_popover_landscape.h"
#include "ui/overlay/overlay.h"
#include "ui/screen/selected_level.h"

namespace glint {
namespace {

/// A tutorial has this long to take the screen before the player may pause.
constexpr float TUTORIAL_HEAD_START = 1;
constexpr float SECONDS_TO_LEAVE = 0.1f, SECONDS_TO_GIVE_UP = 0.35f, SECONDS_TO_MOURN_A_LIFE = 1.5f;

// A life is at stake only when neither kind of unlimited lives applies and `firstBall` is no
// longer set. The callers use this to decide whether to show the lost life; nothing is deducted
// here.
bool LeavingCostsALife() {
    return !LivesSystem::HasInfiteLivesForever() && !LivesSystem::Instance()->HasInfiteLives() &&
           !GameController::instance->firstBall;
}

bool LevelHasTutorial() {
    return Level::Instance()->GetTutorialByLevel(Level::Instance()->SelectedLevel().codifiedIndex) != Tutorials::NONE;
}

void ReportGivingUp() {
    const Ref<GameController> game = GameController::instance;
    // Without a game mode there is no progress to ask for, so the whole goal counts as remaining.
    const float remaining = game->gameMode ? game->gameMode->GetRemainingGoalsPercentage() : 100;
    selected_level::ReportAction("quit", Strings::FloatText(remaining), std::to_string(game->cannon->RemainingBalls()));
    selected_level::ReportNavigation("quit_settings_ingame", selected_level::Place(), selected_level::MAP_PLACE);
}

}  // namespace

// `Retry`, `DelayedExit` and `DelayedRetry` are also passed to `Schedule` as strings, so renaming
// one means changing both places.
void GameUIController::Describe(TypeBuilder<GameUIController>& type) {
    using Self = GameUIController;
    type.Extends<UIController>()
        .Field("lifeLostScreen", &Self::lifeLostScreen)
        .Field("undoScreen", &Self::undoScreen)
        .Required("extraBallSignAnimator", &Self::extraBallSignAnimator)
        .Required("settingsButton", &Self::settingsButton)
        .Required("recordingIndicator", &Self::recordingIndicator)
        .Method("PauseButtonClicked", &Self::PauseButtonClicked)
        .Method("HideTouch3DPopover", &Self::HideTouch3DPopover)
        .Method("Retry", &Self::Retry)
        .Method("DelayedExit", &Self::DelayedExit)
        .Method("DelayedRetry", &Self::DelayedRetry);
}
GLINT_COMPONENT(GameUIController);

void GameUIController::OnStart() {
    UIController::OnStart();
    // The head start of a tutorial is measured from here: in a level that has one, a tap on pause
    // after 0.6 seconds opens no dialog, and one after 1.2 seconds can.
    timeStart = Time::Now();
    Messenger::AddListener(events::SettingsPopoverClosed, this, &GameUIController::OnClosePauseButtonClicked);
    if (const auto recorder = Scenes::FindFirst<ReplayKitController>()) {
        recorder->OnErrorRecordingEvent.Connect(this, &GameUIController::OnErrorRecordingEvent);
    }
}

void GameUIController::OnFrame() {
    if (!Overlay::Instance()->IsShowed() && settingsButton->interactable && ScreenBackPressed()) PauseButtonClicked();
}

void GameUIController::PauseButtonClicked() {
    Messenger::Broadcast(events::EnableControl, false);
    if (LevelHasTutorial() && Time::Now() - timeStart < TUTORIAL_HEAD_START) return;
    if (!GameMode::GameWon() && !Overlay::Instance()->IsShowed()) {
        PopoverAction(
            true, [this] { settingsPopover()->Show(true); }, UISound::CLICK);
    }
    GameController::instance->cannon->SetFlare(false);
}

// Undoes what pausing did to the controls and the cannon's flare. It is reached by message, so it
// does not matter which button closed the settings.
void GameUIController::OnClosePauseButtonClicked() {
    Messenger::Broadcast(events::EnableControl, true);
    GameController::instance->cannon->SetFlare(true);
}

// Without a life at stake the exit follows after 0.35 seconds. Otherwise the lost life stays on
// show for 1.5 seconds, until `DelayedExit` hides it.
void GameUIController::GiveUpButtonClicked() {
    if (!TakeChoice()) return;
    ReportGivingUp();
    settingsPopover()->Hide();
    PlayUISound(&SoundManager::guiClick);
    Messenger::Broadcast(events::CannonLoseFocus, true);
    if (!LeavingCostsALife()) return Schedule("DelayedExit", SECONDS_TO_GIVE_UP);
    ShowLifeLost();
    Schedule("DelayedExit", SECONDS_TO_MOURN_A_LIFE);
    if (HasLifeLeft()) return;
    // The counter is read and set back to 0 in one step, so the next report counts only the starts
    // after this one.
    const int starts = std::exchange(AnalyticsManager::Instance()->gameStartCounter, 0);
    selected_level::ReportAction("out_of_lives", std::to_string(starts), "");
}

// This must not take the choice itself. `Retry` does so, at once or after the lost life was shown,
// and would return without doing anything if the choice were already gone.
void GameUIController::RetryInGame() {
    retrySettings = true;
    selected_level::ReportNavigation(SummaryButton("close"), selected_level::Place(), selected_level::MAP_PLACE);
    if (!LeavingCostsALife()) return Retry();
    settingsPopover()->Hide();
    ShowLifeLost();
    Schedule("Retry", SECONDS_TO_MOURN_A_LIFE);
}

void GameUIController::ShowLevelFinished(bool levelWon, int numStars, LoseType loseType, bool) {
    // Kept because the summary's buttons are tapped later: it decides between the map and a new
    // attempt, and ends the reported button names.
    _levelWon = levelWon;
    Overlay::Instance()->Show();
    levelPopover().As<LevelPopoverLandscape>()->Show(levelWon, numStars, loseType);
    GameController::instance->DestroyAllBalls();
    selected_level::ReportFunnelStep("_end_summary");
}

// The exchange sets the flag and hands back its old value, so the first call gets true and later
// ones false, until a path through the lives dialog clears the flag.
bool GameUIController::TakeChoice() { return !std::exchange(continueButtonAlreadyClicked, true); }

void GameUIController::Retry() {
    if (!TakeChoice()) return;
    HideLifeLost();
    PopoverAction(
        false, [this] { RetryOrOfferLives(); }, UISound::CLICK);
}

void GameUIController::RetryOrOfferLives() {
    if (HasLifeLeft()) return Schedule("DelayedRetry", SECONDS_TO_LEAVE);
    // One action serves as both callbacks of the offer, and `CloseLivesPopover` then checks the
    // lives again to see where to go.
    const Action close = [this] { CloseLivesPopover(); };
    OfferLives("in_game_store", close, close);
    // `CloseLivesPopover` has to take the choice once more. If the flag stayed set, it would
    // return early and the player could not leave the dialog through it.
    continueButtonAlreadyClicked = false;
}

void GameUIController::ContinueButtonClicked() {
    if (!TakeChoice()) return;
    // Both summary buttons write this shared flag, so a value left by an earlier level cannot
    // linger.
    MapController::levelSummaryClosedWithCloseBtn() = false;
    PopoverAction(
        false, [this] { _levelWon ? LeaveSummary("continue") : TryAgain(); }, UISound::PLAY_CLICK);
}

void GameUIController::CloseLevelFinishedButtonClicked() {
    if (!TakeChoice()) return;
    MapController::levelSummaryClosedWithCloseBtn() = true;
    PopoverAction(
        false, [this] { LeaveSummary("close"); }, UISound::CANCEL);
}

void GameUIController::LeaveSummary(std::string_view button) {
    selected_level::ReportFunnelStep("_end_summary_next_pressed");
    selected_level::ReportNavigation(SummaryButton(button), selected_level::Place(), selected_level::MAP_PLACE);
    Schedule("DelayedExit", SECONDS_TO_LEAVE);
}

// A new attempt needs a life. Without one the choice is released again, for the same reason as in
// `RetryOrOfferLives`.
void GameUIController::TryAgain() {
    if (!HasLifeLeft()) {
        ShowLivesPopover();
        continueButtonAlreadyClicked = false;
        return;
    }
    selected_level::ReportNavigation(SummaryButton("tryAgain"), selected_level::Place(), selected_level::Place());
    Schedule("DelayedRetry", SECONDS_TO_LEAVE);
}

// For example, "close" after a lost level gives "close_level_summary_ingame_lose".
std::string GameUIController::SummaryButton(std::string_view button) const {
    return fmt::format("{}_level_summary_ingame_{}", button, _levelWon ? "win" : "lose");
}

// The flag is up for as long as the lives dialog lies over the summary, so each of the two
// callbacks has to clear it.
void GameUIController::ShowLivesPopover() {
    LevelPopover::popUpOverlayed() = true;
    OfferLives(
        "post_game_store", [this] { CloseLivesPopover(); }, [] { LevelPopover::popUpOverlayed() = false; });
}

void GameUIController::CloseLivesPopover() {
    // Cleared before the choice is checked, so that it goes down even when the rest of the call is
    // skipped.
    LevelPopover::popUpOverlayed() = false;
    if (!TakeChoice()) return;
    const auto leave = [this] {
        // The player may have gained a life in the dialog. With one the level starts again,
        // without one the way leads to the map.
        if (HasLifeLeft()) return Schedule("DelayedRetry", SECONDS_TO_LEAVE);
        Schedule("DelayedExit", SECONDS_TO_LEAVE);
        livesPopover<Popover>()->Hide();
    };
    PopoverAction(false, leave, UISound::CANCEL);
}

void GameUIController::DelayedExit() {
    HideLifeLost();
    Overlay::Instance()->LoadLevel(MAP_SCENE);
}

void GameUIController::DelayedRetry() {
    const std::string place = selected_level::Place();
    selected_level::ReportAction("retry", EnumName(Level::Instance()->SelectedLevel().type), "");
    // `retrySettings` tells a retry from the pause dialog apart from one that comes from the
    // summary, which is reported with the level's result.
    selected_level::ReportNavigation(retrySettings ? "retry_settings_ingame" : SummaryButton("retry"), place, place);
    if (const Ref<SoundManager> hub = SoundManager::Instance()) hub->audioMusic->Stop();
    Overlay::Instance()->LoadLevel(GAME_SCENE, Object()->Parent());
}

void GameUIController::ShowLifeLost() {
    if (lifeLostScreen) lifeLostScreen->Show();
}

void GameUIController::HideLifeLost() {
    if (lifeLostScreen) lifeLostScreen->Hide();
}

void GameUIController::ShowUndo(Action callback) {
    PopoverAction(
        true, [this] { undoScreen->Show(); }, UISound::NONE);
    // Added to the list instead of replacing what it already holds.
    undoScreen->onUndoTimeout.push_back(std::move(callback));
}

void GameUIController::ShowExtraBallSign() { extraBallSignAnimator->Play("Show"); }

void GameUIController::ShowTouch3DPopover() {
    PopoverAction(
        true, [this] { touch3DPopover<Popover>()->Show(); }, UISound::CLICK);
}

void GameUIController::HideTouch3DPopover() {
    PopoverAction(
        false, [this] { touch3DPopover<Popover>()->Hide(); }, UISound::CANCEL);
}

void GameUIController::ShowReplayKitTutorialPopover(float time) {
    After(time, [this] { replayKitPopover()->Show(); });
}

void GameUIController::ShowRecordingIndicator(bool show) { recordingIndicator->SetActive(show); }

// A failed recording leaves `recording` off and `readyForRecording` on, and takes the indicator
// down to match.
void GameUIController::OnErrorRecordingEvent() {
    GameController::instance->recording = false;
    GameController::instance->readyForRecording = true;
    ShowRecordingIndicator(false);
}

void Settings::Describe(TypeBuilder<Settings>& type) { type.Field("introTutorial", &Settings::introTutorial); }
GLINT_COMPONENT(Settings);

// The reference is optional, and the tutorial is told only during a character intro.
void Settings::OnStart() {
    if (introTutorial && IntroTutorial::IsCharacterIntro()) introTutorial->SettingsLoaded();
}

}  // namespace glint
