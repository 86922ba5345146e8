/// The screen of a level: pauses it, ends it, and leads from it to the map or to a new attempt.
#pragma once

#include "core/kinds.h"
#include "ui/dialogs/ui_controller.h"

namespace glint {

class Button;
class IntroTutorial;
class Touch3DPopover;
class UndoScreen;

class GameUIController final : public UIController {
public:
    /// Shown while a life is taken; may be none.
    Ref<Popover> lifeLostScreen;
    Ref<UndoScreen> undoScreen;
    Ref<Animator> extraBallSignAnimator;
    /// The back key pauses only while this is interactable.
    Ref<Button> settingsButton;
    Ref<SceneObject> recordingIndicator;

    static void Describe(TypeBuilder<GameUIController>& type);
    /// `UIController::Instance` while a level is being played; else none.
    static Ref<GameUIController> Current() { return Instance.As<GameUIController>(); }

    GameUIController() : UIController(Place::Level) {}

    template <class T = Touch3DPopover>
    Ref<T> touch3DPopover() {
        return Dialog<T>(_touch3DPopover, "Touch3DPopover");
    }
    Ref<Popover> replayKitPopover() { return Dialog<Popover>(_replayKitPopover, "ReplayKitPopover"); }

    void PauseButtonClicked();
    void GiveUpButtonClicked();
    void RetryInGame();

    void ShowLevelFinished(bool levelWon, int numStars, LoseType loseType, bool bonus = false);
    /// Only the first of these three counts, unless it ends in the lives dialog.
    void Retry();
    void ContinueButtonClicked();
    void CloseLevelFinishedButtonClicked();

    /// `callback` runs if the offer is passed over.
    void ShowUndo(Action callback);
    void ShowExtraBallSign();
    void ShowTouch3DPopover();
    void HideTouch3DPopover();
    void ShowReplayKitTutorialPopover(float time);
    void ShowRecordingIndicator(bool show);
    void OnErrorRecordingEvent();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnClosePauseButtonClicked();

    /// False when the player has already chosen where to go.
    bool TakeChoice();
    void RetryOrOfferLives();
    void LeaveSummary(std::string_view button);
    void TryAgain();
    void ShowLivesPopover();
    void CloseLivesPopover();
    void DelayedExit();
    void DelayedRetry();
    void ShowLifeLost();
    void HideLifeLost();
    /// The name of a button of the level-end dialog, for the analytics.
    std::string SummaryButton(std::string_view button) const;

    bool _levelWon = false;
    bool continueButtonAlreadyClicked = false;
    bool retrySettings = false;
    float timeStart = 0;
    Ref<Popover> _touch3DPopover, _replayKitPopover;
};

/// On the pause button: tells a character intro that the button is there to be hidden.
class Settings final : public Component {
public:
    Ref<IntroTutorial> introTutorial;

    static void Describe(TypeBuilder<Settings>& type);

private:
    void OnStart() override;
};

}  // namespace glint
