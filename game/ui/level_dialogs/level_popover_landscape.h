/// The dialog at the end of a level: counts up a win, explains a loss, and before that offers more balls.
#pragma once

#include "core/kinds.h"
#include "engine/animation/curve.h"
#include "ui/level_dialogs/level_popover.h"

namespace glint {

class Button;
class BuyBallsSelector;
class ContinueBallsDeal;

/// The offer's half of the code is in continue_offer.cpp.
class LevelPopoverLandscape final : public LevelPopover {
public:
    Ref<SceneObject> continueButton, retryButton, closeContinueButton;
    Ref<Button> buyBallsButton;
    Ref<Label> continueText, winMessage, loseMessage;
    Ref<SceneObject> continueMessage;

    /// The score is counted in the first, and then moves to the place of the second.
    Ref<Label> mainScore, destinationScore;
    Ref<Label> bonusScoreCounter, bonusLabel, normalLabel;
    /// Eases the count from each star to the next.
    Curve starFillCurve{Ease::Linear};

    Ref<Label> numBalls, cost, continueDiscount, continueNormalPrice;
    Ref<BuyBallsSelector> selectBalls;
    Ref<ContinueBallsDeal> continueDeal;

    /// Holds a `GoalContainer`.
    Ref<SceneObject> goalsLeft;
    /// Its first grandchild has the creatures' animator.
    Ref<SceneObject> flurriksRender;
    Ref<SceneObject> ornaments, replayKitButton;
    /// Fills the ribbon in level zero, which has no name.
    Ref<SceneObject> emblem;

    static void Describe(TypeBuilder<LevelPopoverLandscape>& type);

    /// The score shown `elapsedTime` into a count: each star gets its share of the time, and whatever lies above the
    /// third is hurried through.
    static int CalculateAdjustedScore(int finalScore, const std::vector<int>& thresholds, const Curve& easing,
                                      float elapsedTime, float duration);

    void Init() override;
    using Popover::Show;
    /// Only the first call counts.
    void Show(bool levelWon, int numStars, LoseType loseType);

    void ContinueButtonClicked();
    void RetryButtonClicked();
    void CloseButtonClicked();
    void InviteButtonClicked() { Invite(); }
    void BuyBallsButtonClicked();
    void CloseContinueButtonClicked();

    // Animation events.
    void TransferScore();
    void ShowWinPanel();
    void PlayWinContinueAnimation();

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnHidden() override;

    void ShowWin(int numStars);
    void ShowLosePanel();
    void ShowRecording(bool levelWon);
    Routine ShowScore(int score, int bonusScore);
    /// Shows this much, with the stars that it has earned.
    int ShowCount(int shown);
    void CheckStars(int score);
    /// At `LOWEST` they hold the first pose.
    void ShowFlurriks(std::string_view state);
    void ShowGoalsLeft();

    void OnShowMoreBallsPopUp();
    void OnMoreBallsChanged();
    void ShowOfferWidgets(bool shown);
    void ShowFakeCoins(bool shown);
    bool DealApplies() const;
    void CheckContinueBallsDeal();
    void AnimateMoreBallsCost(int target);
    void Buy();
    void PurchaseDone();
    void PurchaseCanceled();
    void ContinueMoreBalls();

    Ref<Animator> _flurriksAnimator;
    bool _alreadyShown = false;

    /// The purse shown during the offer: the first child of the object tagged "FakeCoins".
    Ref<SceneObject> fakeCoins;
    int ballAttempts = 1;
    std::string selectedVirtualInApp;
    /// The offer has been answered, one way or the other.
    bool moreBallsExclusive = false;
    bool buyButtonAlreadyClicked = false;
    bool _purchaseInProgress = false;
    RoutineHandle _costCount;
};

}  // namespace glint
