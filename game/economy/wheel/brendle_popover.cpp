/*
 * Runs the prize wheel's side of the dialog: opening, waiting for a spin, buying one and starting
 * it. Show prepares the widgets and starts two endless routines, one that polls for a spin and one
 * that rewrites the countdown. UpdateWheel brings the tint, the buttons and the particles in line
 * with spinAvailable. The flags animatingSpin and openingChest keep the wheel, the chests and the
 * closing of the dialog from overlapping.
 */
#include "economy/wheel/brendle_popover.h"

#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "economy/wheel/wheel_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/dialogs/ui_sounds.h"

namespace glint {
namespace {

constexpr int FRAME_RATE = 30;
// At the 30 frames a second set here, this is about two seconds.
constexpr int SETTLING_FRAMES = 60;
/// On a wide picture the stall grows into the room beside it, as far as its awning and frame still fit the height.
constexpr float WIDE_ASPECT = 1.7f, WIDE_SCALE = 1.14f;
constexpr Vec3 WIDE_POSITION{0, -41, 0};
constexpr float FADE_SECONDS = 0.3f, TINT_SECONDS = 0.5f;

}  // namespace

void BrendlePopover::Show() {
    Popover::Show();
    CentreChests();
    spinAvailable = WheelManager::Instance()->SpinAvailable();
    FitToScreen();
    ShowKeyBalance();
    // Must be read before UpdateWheel, which may move the timer to the buy button's place. Read
    // later, that place could be taken for the timer's own.
    TimerTextPosition = TimerText->Object()->Parent()->Get<Widget>()->AnchoredPosition();
    BuildWheel();
    CollectTintSet();
    BeginTutorial();
    UpdateWheel(/*firstUpdate=*/true, /*forceBuySpin=*/false);
    UpdateChests();
    StartRoutine(CheckSpin());
    StartRoutine(UpdateTimer());
}

void BrendlePopover::SetTargetFrameRate() { Time::SetTargetFrameRate(FRAME_RATE); }

// A 16:9 picture, at about 1.78, counts as wide; a 3:2 picture, at 1.5, does not.
bool BrendlePopover::IsWideScreen() { return Camera::Main()->Aspect() >= WIDE_ASPECT; }

void BrendlePopover::FitToScreen() {
    Object()->SetLocalPosition({});
    if (!IsWideScreen()) return;
    Panel->SetLocalScale(WIDE_SCALE);
    Panel->SetLocalPosition(WIDE_POSITION);
    WheelBorderMaterial->SetFloat("_MinY", 0);
}

void BrendlePopover::OnFrame() {
    // Stands before the early return below, so the back key still works once the layout has
    // settled.
    if (BackPressed()) HidePopover();
    if (fixedPos >= SETTLING_FRAMES) return;
    ++fixedPos;
    CentreChests();
}

void BrendlePopover::HidePopover() {
    if (animatingSpin || openingChest || inTutorial || hiding) return;
    // Particles and the puppet would not fade with the rest.
    spinAvailableParticles->Object()->SetActive(false);
    for (const ChestSlot& slot : Chests()) slot.readyParticles->Object()->SetActive(false);
    brendleAnimator->Object()->SetActive(false);
    UIController::PopoverAction(
        false, [this] { Hide(); }, UISound::CANCEL);
}

void BrendlePopover::ShowKeyBalance() { keyNumberBalance->text = std::to_string(SaveManager::User().Keys()); }

void BrendlePopover::UpdateWheel(bool firstUpdate, bool forceBuySpin) {
    // CheckSpin may change spinAvailable during a spin, but nothing is drawn for it here, so a
    // later call has to bring the widgets up to date.
    if (animatingSpin) return;
    // With zero seconds, the first update shows the state without a visible fade.
    const float fadeSeconds = firstUpdate ? 0 : FADE_SECONDS;
    TintImages(!spinAvailable, firstUpdate ? 0 : TINT_SECONDS);
    StartRoutine(UpdateWaitElems(fadeSeconds, forceBuySpin));
    // Calls also come when nothing has changed, as from Collect, so the sound and the fade depend
    // on what the button shows now.
    if (SpinButton->IsSelfActive() != spinAvailable) {
        if (spinAvailable) PlayUISound(&SoundManager::chestLight);
        StartRoutine(ShowCanvasGroup(SpinButton, spinAvailable, fadeSeconds));
    }
    if (!spinAvailable) return;
    // The method is named by a string, which has to follow if the method is renamed.
    if (!spinAvailableParticles->IsPlaying()) Schedule("PlaySpinAvailableParticles", 0.1f);
    if (!animatingGemsBorder) StartRoutine(AnimateGemsBorder());
}

void BrendlePopover::PlaySpinAvailableParticles() {
    // Asked again here because a spin can begin during the delay before this call.
    if (!animatingSpin) spinAvailableParticles->Play();
}

Routine BrendlePopover::UpdateWaitElems(float animTime, bool forceBuySpin) {
    if (!spinAvailable) {
        // The tutorial hides the offer to buy a spin, until Collect forces it with forceBuySpin.
        ShowWaitElems(animTime, !inTutorial || forceBuySpin);
        co_return;
    }
    if (WaitElems->IsSelfActive()) {
        balance->SetActive(false);
        co_await ShowCanvasGroup(WaitElems, false, animTime);
    }
    // These wait until the group has faded out, so they do not vanish from it halfway.
    VideoButton->SetActive(false);
    BuySpinButton->SetActive(false);
    TimerText->Object()->Parent()->SetActive(false);
}

void BrendlePopover::ShowWaitElems(float animTime, bool offerSpin) {
    VideoButton->SetActive(false);
    // If the group is already visible, the button fades in by itself. Otherwise it is simply
    // switched on and appears with the group's own fade.
    if (offerSpin && WaitElems->IsSelfActive() && !BuySpinButton->IsSelfActive()) {
        StartRoutine(ShowCanvasGroup(BuySpinButton, true, FADE_SECONDS));
    } else {
        BuySpinButton->SetActive(offerSpin);
    }
    const Ref<SceneObject> timer = TimerText->Object()->Parent();
    timer->SetActive(true);
    // Without the button that buys a spin, the countdown takes its place.
    timer->Get<Widget>()->SetAnchoredPosition(offerSpin ? TimerTextPosition
                                                        : BuySpinButton->Get<Widget>()->AnchoredPosition());
    if (!WaitElems->IsSelfActive()) StartRoutine(ShowCanvasGroup(WaitElems, true, animTime));
    // Has to follow the activation of the timer, because ShowCountdown writes nothing to an
    // inactive label. Without this call an old text could stay until UpdateTimer's next pass.
    ShowCountdown();
    if (!inTutorial) balance->SetActive(true);
}

void BrendlePopover::ShowCountdown() {
    if (!TimerText->Object()->IsActive()) return;
    TimerText->text =
        Localization::Instance()->Get("next_spin") + ": " + WheelManager::Instance()->SecondsForNextSpinFormatted();
}

Routine BrendlePopover::UpdateTimer() {
    for (;;) {
        ShowCountdown();
        co_await Seconds(0.5f);
    }
}

Routine BrendlePopover::CheckSpin() {
    for (;;) {
        co_await Seconds(1);
        const bool available = WheelManager::Instance()->SpinAvailable();
        // Acts only on a change: false, true, true over three seconds updates the wheel once.
        if (std::exchange(spinAvailable, available) != available)
            UpdateWheel(/*firstUpdate=*/false, /*forceBuySpin=*/false);
        VideoButton->SetActive(false);
    }
}

void BrendlePopover::Spin() {
    if (inTutorial && WheelManager::SpinTutorialDone()) return;
    // Asks the manager, because spinAvailable is refreshed once a second and may be out of date.
    if (animatingSpin || openingChest || !WheelManager::Instance()->SpinAvailable()) return;
    const int numKeys = WheelManager::Instance()->Spin();
    // From here on UpdateWheel, HidePopover, OpenChest and a second Spin return early.
    animatingSpin = true;
    animatingGemsBorder = false;

    spinAvailableParticles->Stop();
    SpinClickedParticles->Play();
    StartRoutine(ShowCanvasGroup(SpinButton, false, FADE_SECONDS));
    blurObject->SetActive(true);
    if (inTutorial) {
        PassTutorialStep("HideBrendleTutorialPart1", "_wheel_tutorial_spin_pressed");
    } else {
        brendleAnimator->SetTrigger("Spin");
    }
    StartRoutine(SpinAnimation(numKeys));
}

void BrendlePopover::BuySpin() {
    // Refuses while a spin is ready, so the player does not pay for one already at hand.
    if (inTutorial || animatingSpin || WheelManager::Instance()->SpinAvailable()) return;
    PlayUISound(&SoundManager::guiClick);
    WheelManager::Instance()->BuySpin([self = Ref(this)] { self->StartRoutine(self->ActivateSpin()); }, {});
}

void BrendlePopover::WatchVideo() {
    if (inTutorial) return;
    PlayUISound(&SoundManager::guiClick);
    WheelManager::Instance()->WatchVideo([self = Ref(this)] { self->StartRoutine(self->ActivateSpin()); });
}

Routine BrendlePopover::ActivateSpin() {
    // Set at once, so that CheckSpin finds no change on its next pass and does not start the same
    // reveal through UpdateWheel.
    spinAvailable = true;
    TintImages(false, TINT_SECONDS);
    StartRoutine(UpdateWaitElems(FADE_SECONDS, /*forceBuySpin=*/false));
    co_await Seconds(0.2f);
    PlayUISound(&SoundManager::chestLight);
    StartRoutine(ShowCanvasGroup(SpinButton, true, FADE_SECONDS));
    SpinClickedParticles->Play();
    co_await Seconds(0.4f);
    // The button has been showing for 0.4 seconds by now, so the player may already have pressed
    // it.
    if (animatingSpin) co_return;
    spinAvailableParticles->Play();
    StartRoutine(AnimateGemsBorder());
}

// The object is passed by value because the routine outlives the call that started it. It is
// activated before a fade in and deactivated after a fade out. Without a CanvasGroup nothing
// happens, not even the activation.
Routine BrendlePopover::ShowCanvasGroup(Ref<SceneObject> object, bool show, float animTime) {
    const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
    if (!group) co_return;
    if (show) object->SetActive(true);
    const auto fade = [group, show](float progress) { group->alpha = show ? progress : 1 - progress; };
    co_await Tween(animTime, fade);
    if (!show) object->SetActive(false);
}

}  // namespace glint
