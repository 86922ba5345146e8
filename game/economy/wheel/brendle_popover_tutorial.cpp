// The first visit: spin, open the gold chest, collect. The dialog cannot be closed meanwhile, so a step that the
// player could not complete is never begun.
#include "core/localization/localization.h"
#include "economy/wheel/brendle_popover.h"
#include "economy/wheel/wheel_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/widgets/label.h"
#include "tutorials/map/brendle_tuto_auto_pos.h"
#include "ui/screen/selected_level.h"

namespace glint {

constexpr float TUTORIAL_DELAY = 0.5f;

// Needs spinAvailable to be up to date. When the spin or the gold chest is out of reach,
// inTutorial stays false and nothing is scheduled.
void BrendlePopover::BeginTutorial() {
    brendleTutoAnimator = brendleTutorial->Get<Animator>();
    if (!WheelManager::SpinTutorialDone()) {
        inTutorial = spinAvailable;
        if (inTutorial) Schedule("WheelSpinTutorial", TUTORIAL_DELAY);
    } else if (!WheelManager::ChestTutorialDone()) {
        inTutorial = WheelManager::Instance()->ChestCanBeOpened(WheelManager::GOLD);
        if (inTutorial) Schedule("WheelChestTutorial", TUTORIAL_DELAY);
    }
}

void BrendlePopover::WheelSpinTutorial() {
    // Asked again because the call comes after a delay, in which the spin may have been made.
    if (WheelManager::SpinTutorialDone()) return;
    brendleAnimator->SetTrigger("Intro");
    Say("brendle_tuto_1");
    selected_level::ReportFunnelStep("_wheel_tutorial_displayed");
}

void BrendlePopover::WheelChestTutorial() {
    if (WheelManager::ChestTutorialDone()) return;
    Say("brendle_tuto_2");
    brendleTutoAnimator->Play("ShowBrendleTutorialPart2");
}

// Goes straight on from the first spin to the gold chest without reopening the dialog. If the
// chest is already done or costs too much, the tutorial ends here.
void BrendlePopover::TeachChestAfterSpin() {
    inTutorial = !WheelManager::ChestTutorialDone() && WheelManager::Instance()->ChestCanBeOpened(WheelManager::GOLD);
    if (!inTutorial) return;
    WheelChestTutorial();
    brendleTutoAutoPos->ChangeTarget();
    // PassTutorialStep switched the hand's animator off, and the next step needs it to move again.
    handAnimator->SetEnabled(true);
}

void BrendlePopover::DelayedLastStepTutorial() {
    Say("brendle_tuto_3");
    handAnimator->Object()->SetActive(false);
    brendleTutoAnimator->Play("OpenBrendleTutorial");
    // The lesson is over before the last bubble is gone; HideBubbleOnTouch leaves that one up
    // until the next press.
    inTutorial = false;
    balance->SetActive(true);
    StartRoutine(HideBubbleOnTouch());
}

Routine BrendlePopover::HideBubbleOnTouch() {
    co_await Until(Input::PointerPressed);
    brendleTutoAnimator->Play("HideBrendleTutorialPart1");
}

// The text is set before the bubble is activated, so the previous step's words do not show.
void BrendlePopover::Say(const std::string& textKey) {
    textTutorial->text = Localization::Instance()->Get(textKey);
    brendleTutorial->SetActive(true);
}

// Clears away the finished step's bubble and hand, then reports it. It leaves inTutorial alone.
void BrendlePopover::PassTutorialStep(std::string_view hideState, const std::string& funnelStep) {
    brendleTutoAnimator->Play(hideState);
    handAnimator->SetEnabled(false);
    handPushParticles->SetActive(false);
    selected_level::ReportFunnelStep(funnelStep);
}

}  // namespace glint
