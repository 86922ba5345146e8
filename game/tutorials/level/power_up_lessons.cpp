// The lessons in which the player must press a power-up's button, which is free for the rest of that level.
#include "core/bus/messenger.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "elements/events.h"
#include "engine/animation/animator.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "flight/balls/ball.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/power_ups/boosters_pack_power_up_button.h"
#include "play/power_ups/draggable_bomb.h"
#include "play/power_ups/power_ups_buttons_manager.h"
#include "play/power_ups/sun_blast_power_up_button.h"
#include "tutorials/characters/companion_animation_controller.h"
#include "tutorials/level/landscape_tutorials_manager.h"
#include "tutorials/props/button_pointers.h"
#include "ui/effects/masked_background.h"

namespace glint {

namespace {

using enum TutorialsSteps;

/// From Vessa's sneeze until the creatures are on stage, and from her spell until super aim is armed.
constexpr float FLURRIKS_LESSON_DELAY = 3.2f, SPELL_TIME = 2.5f;
// Given to the trajectory drawer when the lesson ends.
constexpr int SUPER_AIM_BOUNCES = 3;

// The first two are seconds: from the bomb's appearance to the request to move it, and from a tap
// to the check of its place. The third is a distance from the target, itself excluded: 1.4 is near
// enough, 1.5 is not.
constexpr float BOMB_SETTLE_TIME = 1, BOMB_TAP_DELAY = 0.1f, BOMB_TARGET_REACH = 1.5f;
constexpr float SPOTLIGHT_ALPHA = 0.6f;
// Shifts along z, applied when the stage is set and taken back with the opposite sign.
constexpr float SPOTLIGHT_RETREAT = 11, COMPANION_RETREAT = 7.32f;
constexpr int SPOTLIT_ORDER = 100;

// The shift is relative to where the object stands, so each call needs a later one with the
// negated depth to bring it home.
void Recede(SceneObject& object, float depth) { object.SetPosition(object.Position() + Vec3(0, 0, depth)); }

/// The buttons are shut off while the taught power-up is at work; this one should not look it.
void KeepBright(PowerUpButton& taught) { taught.button->colors.disabled = Color::White(); }

// Takes only buttons that are BoostersPackPowerUpButton, as the fireball's is too; the cast is
// used unchecked. The refresh comes after the flag so that the button takes note of it.
void Block(Ref<PowerUpButton> pack, bool blocked) {
    pack.As<BoostersPackPowerUpButton>()->blockedByTutorial = blocked;
    pack->Refresh();
}

}  // namespace

void LandscapeTutorialsManager::PointAt(Ref<PowerUpButton> button, Ref<SceneObject> fake, const std::string& text) {
    // Comes first, because the pointer that is aimed at the button sits on the new instance.
    ShowTemplate();
    instantiatedTutorial->Get<ButtonPointer>()->SetTutorialInitialStep(button->Object());
    fake->SetActive(true);
    fake->SetPosition(button->Object()->Position());
    // The world position brought the button's depth along. This keeps x and y and sets the local
    // depth to 0.
    fake->SetLocalPosition({Vec2(fake->LocalPosition()), 0});
    // Axis 0 is the width and axis 1 the height, so the copy covers the real button exactly in
    // both.
    for (const int axis : {0, 1}) fake->Get<Widget>()->SetSizeAlong(axis, button->Get<Widget>()->Size()[axis]);

    // Only a press on the taught button leads on from here, so no other way forward is offered.
    continueButton->SetActive(false);
    ShowText(text);
    Messenger::Broadcast(events::EnableControl, false);
    // The group must be open for the taught button to be pressed at all; the settings button is
    // then shut separately.
    uiButtonsCanvasGroup->interactable = true;
    settingsButton->interactable = false;
    // Set before the refresh, so that the button shows itself as free.
    button->free = true;
    button->Refresh();
}

void LandscapeTutorialsManager::LeaveToPlayer(Ref<PowerUpButton> button) {
    // The animator belongs two levels above the button's object, so this relies on how the buttons
    // are nested in the scene. One is added if there is none.
    button->Object()->Parent()->Parent()->GetOrAdd<Animator>()->SetController(buttonsTutorialAnimator);
    for (const auto& particles : button->selectParticles->Object()->GetAllInChildren<ParticleSystem>()) {
        // The selection effect now plays once each time it is enabled and no longer loops.
        particles->playOnEnable = true;
        particles->loop = false;
    }
}

void LandscapeTutorialsManager::OnPowerUpSelected(PowerUpType powerUp) {
    // Returns before the listener is removed, so a flurriks message in another lesson is ignored
    // and the wait for the taught power-up goes on.
    if (powerUp == PowerUpType::FLURRIKS && levelTutorial != Tutorials::FLURRIKS) return;
    Messenger::RemoveListener(events::PowerUpSelected, this, &Self::OnPowerUpSelected);
    switch (powerUp) {
        case PowerUpType::FLURRIKS: return Schedule("ShowFlurriksTutorial", FLURRIKS_LESSON_DELAY);
        case PowerUpType::BOOSTERS_PACK: return OnPackSelected(false);
        case PowerUpType::FIREBALL: return OnPackSelected(true);
        case PowerUpType::SUN_BLAST: return OnSunBlastSelected();
        default: return;
    }
}

// A press on the button leads to step 1 after the spell, a tap to step 2, where the player takes
// over the aiming, and the shot at the taught angle to step 3.
void LandscapeTutorialsManager::SuperAimStep(int step) {
    PowerUpsButtonsManager& bar = *powerUpsButtonsManager;
    switch (step) {
        case 0:
            activeTutorial = SuperAim_step_1;
            bar.EnableExclusiveSuperAim();
            PointAt(bar.superAimButton, fakeSuperAimButton, "superaim_tuto_step1");
            superAimTutorialUtil = instantiatedTutorial->Get<SuperAimTutorial>();
            Messenger::AddListener(events::SuperAimSelected, this, &Self::OnSuperAimSelected);
            return Report("_super_aim_activation_displayed");
        case 1:
            // OnSuperAimSelected only hid the template, so the same instance and its guide return
            // here.
            instantiatedTutorial->SetActive(true);
            superAimTutorialUtil->SetTutorialIntermediateStep();
            StartRoutine(SuperAimCannonAnimation(SUPERAIM_ANGLE));
            Messenger::Broadcast(events::EnableControl, true);
            // Control is on again, yet the filter lets just the tap through: the player can end
            // the demonstration but not aim during it.
            AlsoAllow({"Tap"});
            return RegisterTapListener();
        case 2: return HandOverSuperAim();
        case 3:
            GameController::instance->cannon->defaultSimulatedBounces = 1;
            GameController::instance->cannon->drawer->superAimSteps = SUPER_AIM_BOUNCES;
            Report("_super_aim_shot_used");
            Messenger::RemoveListener(events::FingerMoved, this, &Self::OnAimFingerMoved);
            LeaveToPlayer(bar.superAimButton);
            // FinalTutorialsStep reopens the group but not the settings button, which PointAt had
            // shut.
            EnableButtons(true);
            continueButton->SetActive(true);
            return FinalTutorialsStep();
    }
}

void LandscapeTutorialsManager::OnSuperAimSelected() {
    Messenger::RemoveListener(events::SuperAimSelected, this, &Self::OnSuperAimSelected);
    activeTutorial = SuperAim_step_2;
    // Both highlights last through the spell and the demonstration; HandOverSuperAim restores
    // them.
    HighlightVessa();
    HighlightCannon();
    for (const Ref<SceneObject>& shown : {instantiatedTutorial, tutorialUi, fakeSuperAimButton})
        shown->SetActive(false);
    uiButtonsCanvasGroup->interactable = false;
    KeepBright(*powerUpsButtonsManager->superAimButton);
    // This is the only way on from here, as the template, caption and buttons are all out of play
    // until the spell is over.
    Schedule("PlayNextTutorialStep", SPELL_TIME);
    Report("_super_aim_activated");
}

void LandscapeTutorialsManager::HandOverSuperAim() {
    // The tap may come in the middle of the demonstration. Its routines are stopped before the
    // trails and the dummy ball are destroyed, so none of them goes on using those objects or
    // makes new ones.
    StopAllRoutines();
    activeTutorial = SuperAim_step_3;
    for (const Ref<SceneObject>& trail : Scenes::FindAllWithTag("TrailSuperAimTutorial")) Destroy(trail);
    if (superAimDummyBall) Destroy(superAimDummyBall->Object());

    const Ref<SuperAimTutorial> guide = superAimTutorialUtil;
    guide->SetTutorialFinalStep();
    // If the demonstration reached its end, the indicator goes at once; if a tap cut it short, the
    // indicator comes up to show the angle.
    CannonAnimationEnded ? guide->DisableIndicatorInstant() : guide->EnableIndicator();
    SetText("superaim_tuto_step2");
    tutorialUi->SetActive(false);

    TrajectoryDrawer& drawer = *GameController::instance->cannon->drawer;
    drawer.draw = true;
    drawer.ShowTrajectory();
    RestoreHighlightedCannon();
    RestoreHighlightedVessa();
    // Lifts the tap-only filter of the demonstration, without which the finger's movements would
    // not reach the aiming.
    AllowAll();
    // Both callbacks capture their own reference to the guide, not this object's field, and show
    // or hide the indicator as the barrel leaves or meets the angle.
    BeginAimSnapStep(
        SUPERAIM_ANGLE, [guide] { guide->DisableIndicator(); }, [guide] { guide->EnableIndicator(); }, true);
}

void LandscapeTutorialsManager::PackStep(int step) {
    // The lesson has a single step: OnPackSelected ends it directly.
    if (step > 0) return;
    PowerUpsButtonsManager& bar = *powerUpsButtonsManager;
    if (levelTutorial == Tutorials::FIRE_BALL_POWERUP) {
        activeTutorial = Fireball_PowerUp;
        bar.EnableExclusiveFireball();
        // The two packs have separate buttons, and each lesson blocks the other's until
        // OnPackSelected frees it.
        Block(bar.boostersPackButton, true);
        PointAt(bar.fireballButton, fakeFireballButton, "fireball_powerup");
        Report("_fireball_powerup_activation_displayed");
    } else {
        activeTutorial = Boosters_Pack;
        bar.EnableExclusiveBoostersPack();
        Block(bar.fireballButton, true);
        PointAt(bar.boostersPackButton, fakeBoostersPackButton, "airdrop_1");
        Report("_boosters_pack_activation_displayed");
    }
    Messenger::AddListener(events::PowerUpSelected, this, &Self::OnPowerUpSelected);
}

void LandscapeTutorialsManager::OnPackSelected(bool fireball) {
    PowerUpsButtonsManager& bar = *powerUpsButtonsManager;
    const Ref<PowerUpButton> taught = fireball ? bar.fireballButton : bar.boostersPackButton;
    (fireball ? fakeFireballButton : fakeBoostersPackButton)->SetActive(false);
    Report(fireball ? "_fireball_powerup_activated" : "_boosters_pack_activated");
    // Undoes what PointAt shut; the closing step reopens only the group.
    settingsButton->interactable = true;
    Block(fireball ? bar.boostersPackButton : bar.fireballButton, false);
    KeepBright(*taught);
    LeaveToPlayer(taught);
    FinalTutorialsStep();
}

// The steps follow the bomb: button pressed and bomb added, bomb asked for, bomb placed, bomb
// exploded. A last tap reaches the default case.
void LandscapeTutorialsManager::SunBlastStep(int step) {
    switch (step) {
        case 0:
            activeTutorial = Sun_Blast_step1;
            powerUpsButtonsManager->EnableExclusiveSunBlast();
            PointAt(powerUpsButtonsManager->sunBlastButton, fakeSunBlastButton, "sunblast_1");
            Messenger::AddListener(events::PowerUpSelected, this, &Self::OnPowerUpSelected);
            Messenger::AddListener(events::BombAdded, this, &Self::OnBombAdded);
            return Report("_sun_burst_activation_displayed");
        case 1:
            activeTutorial = Sun_Blast_step2;
            ShowText("sunblast_2");
            PlayState("Sun_Blast_2");
            Messenger::Broadcast(events::EnableControl, true);
            // Either a release or a tap may have placed the bomb, so both lead to the same check.
            Messenger::AddListener(events::FingerUp, this, &Self::OnBombDragFinished);
            return Messenger::AddListener(events::Tap, this, &Self::OnBombTap);
        case 2:
            // The bomb is in place, so later releases and taps must not check it again.
            Messenger::RemoveListener(events::FingerUp, this, &Self::OnBombDragFinished);
            Messenger::RemoveListener(events::Tap, this, &Self::OnBombTap);
            Board::PlaySound(&GameSounds::extraBall);
            activeTutorial = Sun_Blast_step3;
            SetText("sunblast_3");
            PlayState("Sun_Blast_3");
            instantiatedTutorial->Get<SunBlastTutorial>()->MoveClic();
            return Messenger::AddListener(events::BombExploded, this, &Self::OnBombExploded);
        case 3: return ConcludeSunBlast();
        default: return FinalTutorialsStep();
    }
}

void LandscapeTutorialsManager::OnSunBlastSelected() {
    const auto button = powerUpsButtonsManager->sunBlastButton.As<SunBlastPowerUpButton>();
    KeepBright(*button);
    fakeSunBlastButton->SetActive(false);
    // ConcludeSunBlast listens for this power-up once more, and a press in that closing step ends
    // the lesson rather than staging it anew.
    if (activeTutorial != Sun_Blast_step1) return FinalTutorialsStep();

    // The spotlight takes over from the template's darkening without a flicker.
    PlayState("Sun_Blast_3");
    MaskedBackground& spotlight = *button->maskedBackground;
    spotlight.SetBackgroundColor(spotlight.BackgroundColor().WithAlpha(SPOTLIGHT_ALPHA));
    spotlight.HideMask();
    spotlight.Object()->SetActive(true);
    // Must be read before the stage is set, which overwrites it: an order of 12 would become 100
    // and return to 12 when the stage is struck.
    vessaDressSortingOrder = vessaDress->sortingOrder;
    StageSunBlast(true);
    uiButtonsCanvasGroup->interactable = false;
    tutorialUi->SetActive(false);
    Report("_sun_burst_activated");
}

// Called with true and later with false, which mirrors every shift: the spotlight goes 11 back and
// 11 forward. Two calls with the same value would leave the objects displaced.
void LandscapeTutorialsManager::StageSunBlast(bool staged) {
    const auto button = powerUpsButtonsManager->sunBlastButton.As<SunBlastPowerUpButton>();
    const float direction = staged ? 1 : -1;
    button->opacityFromAlpha = staged ? SPOTLIGHT_ALPHA : 0;
    Recede(*button->maskedBackground->Object(), direction * SPOTLIGHT_RETREAT);
    // There is no companion at the lowest quality.
    const Ref<CompanionAnimationController> companion = GameController::instance->companionController;
    if (companion) Recede(*companion->Object(), direction * COMPANION_RETREAT);
    SetVessaOrder(staged ? SPOTLIT_ORDER : vessaDressSortingOrder);
}

void LandscapeTutorialsManager::OnBombAdded(Ref<SceneObject> bomb) {
    // This listener stays on after its step, so bombs added later are turned away here.
    if (activeTutorial != Sun_Blast_step1) return;
    instantiatedTutorial->GetInChildren<TutoSunBlastHandMovement>(Search::All)->OnBombAdded(bomb);
    Schedule("PlayNextTutorialStep", BOMB_SETTLE_TIME);
}

void LandscapeTutorialsManager::OnBombTap(const Vec3&) { Schedule("OnBombDragFinished", BOMB_TAP_DELAY); }

void LandscapeTutorialsManager::OnBombDragFinished() {
    // A tap's delayed check can follow the release that has already placed the bomb.
    const Ref<SceneObject> object = Scenes::FindWithTag("Bomb");
    // The step number has moved on once the bomb is placed, so a late check ends here instead of
    // advancing the lesson again.
    if (!object || activeTutorial != Sun_Blast_step2) return;

    const Vec3 target = instantiatedTutorial->Get<SunBlastTutorial>()->sunBlastTutorialTarget->Position();
    if (glm::distance(object->Position(), target) >= BOMB_TARGET_REACH) {
        // A miss changes only the caption and the animation. The step and its listeners stay, and
        // the next release or tap tries again.
        SetText("sunblast_2_error");
        return PlayState("Sun_Blast_2_Error");
    }
    DraggableBomb& bomb = *object->Get<DraggableBomb>();
    bomb.MoveBombOnDemand(target);
    // From here the bomb is fixed on the target and can only be set off, which is what the next
    // step waits for.
    bomb.enableDrag = false;
    bomb.enableExplode = true;
    PlayNextTutorialStep();
}

void LandscapeTutorialsManager::ConcludeSunBlast() {
    Messenger::RemoveListener(events::BombExploded, this, &Self::OnBombExploded);
    activeTutorial = Sun_Blast_step4;
    StageSunBlast(false);
    ShowText("sunblast_4", Backing::Plaque);
    continueButton->SetActive(true);
    instantiatedTutorial->Get<SunBlastTutorial>()->DisableClic();

    PowerUpsButtonsManager& bar = *powerUpsButtonsManager;
    EnableButtons(true);
    Block(bar.boostersPackButton, false);
    Block(bar.fireballButton, false);
    LeaveToPlayer(bar.sunBlastButton);
    // The closing step can end in two ways: a tap runs the default step, and another sun blast
    // goes through OnSunBlastSelected. Both reach FinalTutorialsStep.
    Messenger::AddListener(events::PowerUpSelected, this, &Self::OnPowerUpSelected);
    AlsoAllow({"FingerMoved", "Tap"});
    Messenger::AddListener(events::Tap, this, &Self::OnTap);
}

}  // namespace glint
