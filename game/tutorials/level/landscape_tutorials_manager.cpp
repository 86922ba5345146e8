/*
 * Starts, advances and ends the lesson chosen for a level. Control passes along a chain of
 * listeners: the load message picks the lesson, the loaded message schedules or launches it, and
 * the launch checks that its template exists before the first step. From then on
 * PlayNextTutorialStep hands a growing step number to the lesson's own method, and taps, shot
 * events and timers call it again. The last step goes through FinalTutorialsStep, which reopens
 * the buttons, clears the template and gives control back a moment later. levelTutorial,
 * activeTutorial and tutorialStep are the state that the steps share.
 */
#include "tutorials/level/landscape_tutorials_manager.h"

#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/localization/localization.h"
#include "core/player/mobile_user.h"
#include "core/player/save_manager.h"
#include "core/quality/ondemand_constants.h"
#include "core/sound/sound_manager.h"
#include "elements/board.h"
#include "elements/events.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/host/log.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/power_ups/power_ups_buttons_manager.h"
#include "tutorials/events.h"
#include "tutorials/funnel/ftue_logs_manager.h"
#include "tutorials/intro_tutorial.h"
#include "tutorials/level/selected_tutorial.h"
#include "tutorials/props/intro_secuence.h"
#include "tutorials/subtitles/subtitles_controller.h"
#include "ui/dialogs/ui_controller.h"

namespace glint {

namespace {

using enum Tutorials;

// The first delay runs from the loaded level, for lessons that wait for no timed intro. The second
// runs from the moment the player skips an intro.
constexpr float LAUNCH_DELAY = 0.4f, LAUNCH_AFTER_SKIP = 1.8f;
/// After a companion's intro; Pumbo's covers take longer to settle.
constexpr float LAUNCH_AFTER_INTRO = 1.4f, LAUNCH_AFTER_HOLES_INTRO = 3.4f;
/// The tap that ends a step must neither end the next nor fire a ball.
constexpr float TAP_GUARD = 0.1f;
// Stands in for a registration time that is certainly past the tap guard: even at time 0 the
// difference is 2 seconds, well over TAP_GUARD.
constexpr float LONG_AGO = -2;

// The lessons that follow a timed intro are listed here as well, for the lowest quality:
// OnLevelLoaded refuses them the intro branch there, and they fall through to this short delay.
bool LaunchesAfterAMoment(Tutorials tutorial) {
    return tutorial == INTRO || tutorial == COLORED || tutorial == TORCH || tutorial == BLIZZARD ||
           tutorial == PULL_FLURRIKS || FollowsTimedIntro(tutorial);
}

// HOLES and HEART have delays of their own, and whatever else is passed in counts from
// muskelIntroDelay. With a pumboIntroDelay of 2, HOLES would launch after 2 + 3.4 = 5.4 seconds.
float LaunchTimeAfterIntro(Tutorials tutorial, const IntroTutorial& intro) {
    if (tutorial == HOLES) return intro.pumboIntroDelay + LAUNCH_AFTER_HOLES_INTRO;
    return (tutorial == HEART ? intro.harrowinIntroDelay : intro.muskelIntroDelay) + LAUNCH_AFTER_INTRO;
}

}  // namespace

// Names handed to Schedule and CancelScheduled, such as "LaunchTutorial", are strings that also
// stand in this list, so renaming a method means changing both.
void LandscapeTutorialsManager::Describe(TypeBuilder<Self>& type) {
    type.Field("introTutorial", &Self::introTutorial)
        .Field("coloredTutorial", &Self::coloredTutorial)
        .Field("superAimTutorial", &Self::superAimTutorial)
        .Field("scoreMultiplierTutorial", &Self::scoreMultiplierTutorial)
        .Field("spiralTutorial", &Self::spiralTutorial)
        .Field("flurriksTutorial", &Self::flurriksTutorial)
        .Field("torchTutorial", &Self::torchTutorial)
        .Field("doubleBallTutorial", &Self::doubleBallTutorial)
        .Field("growingBallTutorial", &Self::growingBallTutorial)
        .Field("heartTutorial", &Self::heartTutorial)
        .Field("fireBallTutorial", &Self::fireBallTutorial)
        .Field("shockwaveTutorial", &Self::shockwaveTutorial)
        .Field("holesTutorial", &Self::holesTutorial)
        .Field("fightBlizzardTutorial", &Self::fightBlizzardTutorial)
        .Field("sunBlastTutorial", &Self::sunBlastTutorial)
        .Field("boostersPackTutorial", &Self::boostersPackTutorial)
        .Field("fireballPowerupTutorial", &Self::fireballPowerupTutorial)
        .Field("paintTutorial", &Self::paintTutorial)
        .Field("pullFlurriksTutorial", &Self::pullFlurriksTutorial)
        .Field("touch3DTutorial", &Self::touch3DTutorial)
        .Field("fakeSuperAimButton", &Self::fakeSuperAimButton)
        .Field("fakeBoostersPackButton", &Self::fakeBoostersPackButton)
        .Field("fakeFireballButton", &Self::fakeFireballButton)
        .Field("fakeSunBlastButton", &Self::fakeSunBlastButton)
        .Field("buttonsTutorialAnimator", &Self::buttonsTutorialAnimator)
        .Field("tutorialUi", &Self::tutorialUi)
        .Field("tutorialInfoBg", &Self::tutorialInfoBg)
        .Field("tutorialInfoText", &Self::tutorialInfoText)
        .Field("uiButtonsCanvasGroup", &Self::uiButtonsCanvasGroup)
        .Field("powerUpsButtonsManager", &Self::powerUpsButtonsManager)
        .Field("settingsButton", &Self::settingsButton)
        .Field("continueButton", &Self::continueButton)
        .Field("vessaObject", &Self::vessaObject)
        .Field("vessaDress", &Self::vessaDress)
        .Field("cannonRenderer", &Self::cannonRenderer)
        .Field("ballSprite", &Self::ballSprite)
        .Field("scoreContainer", &Self::scoreContainer)
        .Field("goalReminder", &Self::goalReminder)
        .Field("introRebounds", &Self::introRebounds)
        .Field("introTime", &Self::introTime)
        .Method("NextButtonClicked", &Self::NextButtonClicked)
        .Method("LaunchTutorial", &Self::LaunchTutorial)
        .Method("PlayNextTutorialStep", &Self::PlayNextTutorialStep)
        .Method("NextStepByTime", &Self::NextStepByTime)
        .Method("UnlockControl", &Self::UnlockControl)
        .Method("FirstBoostersTutorialsStep", &Self::FirstBoostersTutorialsStep)
        .Method("ShowFlurriksTutorial", &Self::ShowFlurriksTutorial)
        .Method("OnBombDragFinished", &Self::OnBombDragFinished)
        .Method("RestoreSnapControl", &Self::RestoreSnapControl)
        .Method("CannonShotDummyBalls", &Self::CannonShotDummyBalls);
}
GLINT_COMPONENT(LandscapeTutorialsManager);

void LandscapeTutorialsManager::OnCreate() {
    // An incomplete setup is only logged and the listener is added regardless. The later steps use
    // these references without testing them, so all four have to be set in the scene.
    if (!tutorialUi || !tutorialInfoBg || !tutorialInfoText || !uiButtonsCanvasGroup) {
        Log::Error("TutorialManager is NOT set correctly");
    }
    Messenger::AddListener(events::LevelToLoad, this, &Self::OnLevelToLoad);
}

void LandscapeTutorialsManager::OnFrame() { Cover(UIController::IsDialogUp()); }

void LandscapeTutorialsManager::Cover(bool covered) {
    // A dialog over the level, the pause or an alert alike, covers the lesson: its caption, its template and the
    // copies that it lifts would show through the dialog's dimming and beside its panel.
    const Ref<CanvasGroup> lesson =
        tutorialUi && tutorialUi->Parent() ? tutorialUi->Parent()->Get<CanvasGroup>() : nullptr;
    // Without a canvas group on the parent of tutorialUi nothing is covered at all, the template's
    // drawables included.
    if (!lesson) return;
    lesson->alpha = covered ? 0 : 1;
    lesson->blocksTouches = !covered;
    if (!covered) {
        // The exchange empties the list before the loop, so the drawables are switched on once, on
        // the first frame without a dialog, and later frames find nothing to do. An entry that has
        // become null meanwhile is passed over.
        for (const Ref<Drawable>& drawable : std::exchange(_covered, {}))
            if (drawable) drawable->SetEnabled(true);
        return;
    }
    // Each frame, for a step may bring out more of it meanwhile.
    if (!instantiatedTutorial) return;
    for (const Ref<Drawable>& drawable : instantiatedTutorial->GetAllInChildren<Drawable>()) {
        // Skipping what is already off does two jobs: a drawable is not recorded again on the next
        // covered frame, and one that a step had switched off itself stays off when the dialog
        // goes.
        if (!drawable->IsEnabled()) continue;
        drawable->SetEnabled(false);
        _covered.push_back(drawable);
    }
}

void LandscapeTutorialsManager::OnLevelToLoad(const LevelData*, const std::string&) {
    Messenger::RemoveListener(events::LevelToLoad, this, &Self::OnLevelToLoad);
    levelData = &Level::Instance()->SelectedLevel();
    levelTutorial = SelectedTutorial();
    // These lessons lock the buttons even before the board is up. PointAt unlocks them again once
    // the right button is on show.
    if (levelTutorial == SUPER_AIM || levelTutorial == BOOSTERS_PACK || levelTutorial == FIRE_BALL_POWERUP) {
        uiButtonsCanvasGroup->interactable = false;
    }
    Messenger::AddListener(events::LevelLoaded, this, &Self::OnLevelLoaded);
}

void LandscapeTutorialsManager::OnLevelLoaded(Ref<Camera>) {
    Messenger::RemoveListener(events::LevelLoaded, this, &Self::OnLevelLoaded);
    // Sent before the branches, so the cannon is held back during whichever delay follows. For a
    // lesson, UnlockControl gives it back at the latest.
    Messenger::Broadcast(events::EnableControl, false);
    // Such a lesson speaks while the card would be up, whether the intro ran out or was skipped: the card would only
    // be cut short, so it leaves the place to the lesson from the start.
    if (SpeaksAsTheBoardComesIn() && goalReminder) goalReminder->SetActive(false);
    if (levelTutorial == NONE) {
        Clean();
    } else if (FollowsTimedIntro(levelTutorial) && Board::Quality() > QualityLevel::LOWEST) {
        Messenger::AddListener(events::SkipIntro, this, &Self::OnSkipIntro);
        // The buttons stay locked through the intro. The scheduled launch and the skip listener
        // are set together, and whichever acts first disarms or replaces the other.
        uiButtonsCanvasGroup->interactable = false;
        Schedule("LaunchTutorial", LaunchTimeAfterIntro(levelTutorial, *Get<IntroTutorial>()));
    } else if (LaunchesAfterAMoment(levelTutorial)) {
        Schedule("LaunchTutorial", LAUNCH_DELAY);
    } else {
        LaunchTutorial();
    }
}

bool LandscapeTutorialsManager::SpeaksAsTheBoardComesIn() const {
    // UNDO is left out because PlayNextTutorialStep does nothing for it: there would be no text to
    // take the card's place.
    if (levelTutorial == NONE || levelTutorial == UNDO) return false;
    return levelTutorial == INTRO || IntroTutorial::IsCharacterIntro();
}

void LandscapeTutorialsManager::OnSkipIntro() {
    Messenger::RemoveListener(events::SkipIntro, this, &Self::OnSkipIntro);
    // The launch planned for the end of the intro must go first, or the lesson would be launched
    // twice and lose a step. After a skip at second 1 it launches at 1 + 1.8 = 2.8 seconds.
    CancelScheduled("LaunchTutorial");
    Schedule("LaunchTutorial", LAUNCH_AFTER_SKIP);
}

void LandscapeTutorialsManager::LaunchTutorial() {
    // From here on a skip may no longer schedule another launch.
    Messenger::RemoveListener(events::SkipIntro, this, &Self::OnSkipIntro);
    if (levelTutorial != INTRO && SubtitlesController::instance) SubtitlesController::instance->StopSubtitles(0);
    // UNDO is tested first since it has no template to find. For the others a found template is
    // the condition for step 0.
    if (levelTutorial == UNDO || Template::Find(TemplatePath())) return PlayNextTutorialStep();

    Log::Error("LandscapeTutorialsManager: there is no template {}", TemplatePath());
    // A missing template ends the lesson as if it had been completed, so that the level can still
    // be played. Whoever waits for the blizzard lesson's end is told as well.
    if (levelTutorial == BLIZZARD) Messenger::Broadcast(events::BlizzardTutorialEnd);
    FinalTutorialsStep();
}

void LandscapeTutorialsManager::PlayNextTutorialStep() {
    // The player may be quicker than an advance that is on its way.
    CancelScheduled("PlayNextTutorialStep");
    // The counter moves on before the step runs, so a step that itself advances the lesson gets
    // the following number. The first call performs step 0 and leaves 1 behind.
    const int step = tutorialStep++;
    switch (levelTutorial) {
        case INTRO: return IntroStep(step);
        case COLORED: return ColoredStep(step);
        case SUPER_AIM: return SuperAimStep(step);
        case SPIRAL: return SpiralStep(step);
        case FLURRIKS: return FlurriksStep(step);
        case SUN_BLAST: return SunBlastStep(step);
        case TOUCH3D: return Touch3DStep(step);
        case BOOSTERS_PACK:
        case FIRE_BALL_POWERUP: return PackStep(step);
        case SCORE_MULTIPLIER:
        case GROWING_BALL:
        case DOUBLE_BALL:
        case FIRE_BALL:
        case SHOCK_WAVE: return BoosterStep(step);
        case TORCH:
        case HEART:
        case HOLES:
        case BLIZZARD:
        case PAINT:
        case PULL_FLURRIKS: return GoalStep(step);
        case UNDO:
        case NONE: return;
    }
}

void LandscapeTutorialsManager::FinalTutorialsStep() {
    Messenger::RemoveListener(events::Tap, this, &Self::OnTap);
    // Takes back a caption shift that is still in force; the flag is true only after an odd number
    // of moves.
    if (resetInfoTextPosition) MoveInYInfoText(-lastQuantity);
    // Delayed, so that the tap that closes the lesson is over before the cannon listens again.
    Schedule("UnlockControl", TAP_GUARD);
    uiButtonsCanvasGroup->interactable = true;
    if (powerUpsButtonsManager) powerUpsButtonsManager->EnableAllButtons();
    // Has to be asked before Clean, which resets activeTutorial to None. Of the lessons that end
    // here, only this one is recorded in the player's save.
    if (activeTutorial == TutorialsSteps::Flurriks) {
        SaveManager::User().SetIntProgressPref(FLURRIKS_TUTORIAL_PREF, 1);
        SaveManager::Instance()->SaveUser();
        Messenger::Broadcast(events::FlurriksTutorialFinished);
    }
    Clean();
}

void LandscapeTutorialsManager::UnlockControl() {
    AllowAll();
    Messenger::Broadcast(events::EnableControl, true);
}

// Also reached with no template instantiated, by a level without a lesson and by a launch that
// found no template.
void LandscapeTutorialsManager::Clean() {
    activeTutorial = TutorialsSteps::None;
    Destroy(instantiatedTutorial);
    tutorialUi->SetActive(false);
}

std::string LandscapeTutorialsManager::TemplatePath() const {
    // The pairs refer to the member strings instead of copying them. UNDO and NONE have no row and
    // fall out of the loop below.
    const std::pair<Tutorials, const std::string&> names[] = {
        {INTRO, introTutorial},
        {COLORED, coloredTutorial},
        {SUPER_AIM, superAimTutorial},
        {SCORE_MULTIPLIER, scoreMultiplierTutorial},
        {SPIRAL, spiralTutorial},
        {FLURRIKS, flurriksTutorial},
        {TORCH, torchTutorial},
        {DOUBLE_BALL, doubleBallTutorial},
        {GROWING_BALL, growingBallTutorial},
        {HEART, heartTutorial},
        {FIRE_BALL, fireBallTutorial},
        {SHOCK_WAVE, shockwaveTutorial},
        {HOLES, holesTutorial},
        {BLIZZARD, fightBlizzardTutorial},
        {SUN_BLAST, sunBlastTutorial},
        {BOOSTERS_PACK, boostersPackTutorial},
        {FIRE_BALL_POWERUP, fireballPowerupTutorial},
        {PAINT, paintTutorial},
        {PULL_FLURRIKS, pullFlurriksTutorial},
        {TOUCH3D, touch3DTutorial},
    };
    for (const auto& [tutorial, name] : names) {
        if (tutorial == levelTutorial) return OndemandConstants::TUTORIAL_PREFABS_PATH + name;
    }
    return "";
}

void LandscapeTutorialsManager::ShowTemplate() { instantiatedTutorial = Instantiate(Template::Load(TemplatePath())); }

// Needs ShowTemplate to have run, and a template with an Animator on its root.
void LandscapeTutorialsManager::PlayState(std::string_view state) {
    instantiatedTutorial->Get<Animator>()->Play(state);
}

// Changes the words only. Whether the caption can be seen is left to ShowText and to the callers.
void LandscapeTutorialsManager::SetText(const std::string& key) {
    tutorialInfoText->text = Localization::Instance()->Get(key);
}

void LandscapeTutorialsManager::ShowText(const std::string& key, Backing backing) {
    SetText(key);
    tutorialInfoBg->SetEnabled(backing == Backing::Plaque);
    tutorialUi->SetActive(true);
    // The card goes whenever a caption comes, since both use the same place on the screen.
    if (goalReminder) goalReminder->SetActive(false);
}

// tutorialUi itself stays active; its text, plaque and continue button are what disappear.
void LandscapeTutorialsManager::ClearText() {
    tutorialInfoText->text.clear();
    tutorialInfoBg->SetEnabled(false);
    continueButton->SetActive(false);
}

void LandscapeTutorialsManager::MoveInYInfoText(float amount) {
    lastQuantity = amount;
    // The flag flips with each call, so moves must come in pairs, out and back. A move of 0.2 sets
    // it and FinalTutorialsStep then moves by -0.2 and clears it; two outward moves in a row would
    // leave it false and the caption displaced.
    resetInfoTextPosition = !resetInfoTextPosition;
    for (const Ref<Widget>& widget : {tutorialInfoBg->Get<Widget>(), continueButton->Get<Widget>()}) {
        widget->SetAnchors(widget->AnchorMin() + Vec2(0, amount), widget->AnchorMax() + Vec2(0, amount));
    }
}

void LandscapeTutorialsManager::EnableButtons(bool enabled) {
    uiButtonsCanvasGroup->interactable = enabled;
    // The settings button is switched on its own as well, because PointAt opens the group and
    // shuts this one button.
    settingsButton->interactable = enabled;
}

void LandscapeTutorialsManager::Report(const std::string& action) const {
    if (!action.empty()) FTUELogsManager::Instance()->LogFTUE(action, levelData);
}

void LandscapeTutorialsManager::AllowOnly(const Gestures& gestures) {
    Messenger::Broadcast(events::FilterMessages, gestures, true);
}

void LandscapeTutorialsManager::AlsoAllow(const Gestures& gestures) {
    Messenger::Broadcast(events::FilterMessages, gestures, false);
}

void LandscapeTutorialsManager::RegisterTapListener() {
    // OnTap measures its guard from this time, so it is taken anew with each registration.
    tapListenerRegisterTime = Time::Now();
    Messenger::AddListener(events::Tap, this, &Self::OnTap);
}

void LandscapeTutorialsManager::OnTap(const Vec3&) {
    // One touch on the continue button is both its click and a tap.
    if (std::exchange(lastTapNextBtnInput, Time::Now()) == Time::Now()) return;
    // With the listener registered at 5.00, a tap at 5.06 is ignored and one at 5.12 counts. An
    // ignored tap leaves the listener in place for the next.
    if (Time::Now() - tapListenerRegisterTime < TAP_GUARD) return;
    // Removed before the step runs, since that step may register the listener again for itself;
    // afterwards this would take the new registration away.
    Messenger::RemoveListener(events::Tap, this, &Self::OnTap);
    PlayNextTutorialStep();
}

void LandscapeTutorialsManager::NextButtonClicked() {
    // A click on the button is deliberate, so the guard is made to let it through however recently
    // the listener was registered.
    tapListenerRegisterTime = LONG_AGO;
    if (const Ref<SoundManager> hub = SoundManager::Instance()) hub->PlayOneShot(hub->tutorialClick);
    if (activeTutorial != TutorialsSteps::Introduction_step_2) return OnTap({});
    // Only a shot ends this step.
    instantiatedTutorial->Get<IntroSecuence>()->RemoveHandCursorOnShoot();
    ClearText();
}

void LandscapeTutorialsManager::WatchShotEnd() {
    Messenger::AddListener(events::BallInTheHole, this, &Self::OnBallInTheHole);
    Messenger::AddListener(events::BallDied, this, &Self::OnBallDied);
}

void LandscapeTutorialsManager::OnObjectHit(Ref<CollisionableObject>, Ref<Ball>) {
    // Equality lets just one hit through: with the default of 5, the fifth advances the lesson and
    // a sixth would not.
    if (++hitsCounter == introRebounds) NextStepRemovingListeners();
}

void LandscapeTutorialsManager::NextStepByTime() {
    // The time limit only counts while the hits have not already ended the watching.
    if (hitsCounter < introRebounds) NextStepRemovingListeners();
}

// Enough hits, the time limit, a ball in the hole and a dead ball all end up here. The first to
// come disarms the rest, so one shot cannot advance the lesson twice.
void LandscapeTutorialsManager::NextStepRemovingListeners() {
    CancelScheduled("NextStepByTime");
    Messenger::RemoveListener(events::ObjectHit, this, &Self::OnObjectHit);
    Messenger::RemoveListener(events::BallInTheHole, this, &Self::OnBallInTheHole);
    Messenger::RemoveListener(events::BallDied, this, &Self::OnBallDied);
    // Checked after the listeners are gone: a won level takes no further step, and nothing is left
    // waiting.
    if (GameController::instance->GameWon) return;
    // Must precede the next step, which may change activeTutorial. Leaving the second introduction
    // step is the one case in which the physics keep running.
    if (activeTutorial != TutorialsSteps::Introduction_step_2) Messenger::Broadcast(events::PausePhysics, true);
    PlayNextTutorialStep();
}

}  // namespace glint
