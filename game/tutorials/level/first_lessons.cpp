// The lessons of the first two levels: aiming, shooting, and what the pink tiles are for.
#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/levels/level_data.h"
#include "elements/board.h"
#include "elements/events.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "flight/cannon/cannon.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/power_ups/power_ups_buttons_manager.h"
#include "tutorials/characters/vessa_animation_controller.h"
#include "tutorials/funnel/ftue_logs_manager.h"
#include "tutorials/level/landscape_tutorials_manager.h"
#include "tutorials/props/intro_secuence.h"
#include "tutorials/subtitles/subtitles_controller.h"

namespace glint {

namespace {

using enum TutorialsSteps;

// Counted in FingerMoved events: the sixth brings the praise, the twelfth completes the lesson.
constexpr int DRAGS_TO_PRAISE = 6, DRAGS_TO_PASS = 12;
constexpr float PAUSE_AFTER_DRAGS = 0.7f;
/// The goals are pointed out again after the shot that leaves this many balls.
constexpr int BALLS_AT_REMINDER = 5;

void ReportLevelZero(const std::string& action) { FTUELogsManager::Instance()->LogFTUE("_level0" + action); }

// Builds the name from the level's `codifiedIndex`: an index of 1 and "_break_tutorial_displayed"
// give "_level1_break_tutorial_displayed".
void ReportPastTheFunnel(const LevelData& level, std::string_view action) {
    AnalyticsManager::Instance()->LogFTUE(fmt::format("_level{}{}", level.codifiedIndex, action));
}

}  // namespace

// Each step hands over to the method that teaches it. What follows step 2 undoes what TeachGoals
// set up: the lifted score, the paused physics and the disabled buttons, all before the lesson is
// closed.
void LandscapeTutorialsManager::IntroStep(int step) {
    if (step == 0) return NewIntroTutorial();
    if (step == 1) return TeachShooting();
    if (step == 2) return TeachGoals();
    RestoreHighlightBlocksIntroTutorial();
    Messenger::Broadcast(events::PausePhysics, false);
    EnableButtons(true);
    ReportLevelZero("_break_tutorial_completed");
    FinalTutorialsStep();
}

// Nothing is taught yet. The buttons and the control are locked, and OnStartAnimationEnded carries
// on when the opening animation reports its end.
void LandscapeTutorialsManager::NewIntroTutorial() {
    EnableButtons(false);
    Messenger::Broadcast(events::EnableControl, false);
    Messenger::AddListener(events::StartAnimationEnded, this, &Self::OnStartAnimationEnded);
    ReportLevelZero("_lirra_vessa_animation_started");
}

void LandscapeTutorialsManager::OnStartAnimationEnded() {
    Messenger::RemoveListener(events::StartAnimationEnded, this, &Self::OnStartAnimationEnded);
    // The intro's last line would linger where the lesson's text goes.
    SubtitlesController::instance->StopSubtitles(0);
    activeTutorial = Introduction_step_1;
    ShowTemplate();
    continueButton->SetActive(true);
    ShowText("intro0_step1");
    HighlightCannon();
    // Gives back the control that NewIntroTutorial took. Dragging is allowed here, while shooting
    // is added to the list only by TeachShooting.
    Messenger::Broadcast(events::EnableControl, true);
    AlsoAllow({"FingerMoved", "FingerUp"});
    Messenger::AddListener(events::FingerMoved, this, &Self::OnFingerMoved);
    ReportLevelZero("_swipe_tutorial_displayed");
}

void LandscapeTutorialsManager::OnFingerMoved(const Vec3&) {
    if (activeTutorial != Introduction_step_1) return;
    // The test is for equality, so the praise plays once and not on each later drag.
    if (++fingerMovedCounter == DRAGS_TO_PRAISE) GameController::instance->vessaController->Play("Congrats1");
    if (fingerMovedCounter < DRAGS_TO_PASS) return;
    // Removed before scheduling, because each further drag would otherwise schedule the next step
    // again.
    Messenger::RemoveListener(events::FingerMoved, this, &Self::OnFingerMoved);
    Schedule("PlayNextTutorialStep", PAUSE_AFTER_DRAGS);
}

void LandscapeTutorialsManager::TeachShooting() {
    // After twelve drags the listener is already gone. This covers a step that comes before the
    // drags are done.
    Messenger::RemoveListener(events::FingerMoved, this, &Self::OnFingerMoved);
    activeTutorial = Introduction_step_2;
    PlayState("Tutorial_03");
    ShowText("intro0_step2", Backing::Plaque);
    RestoreHighlightedCannon();
    AllowOnly({"FingerMoved", "FingerUp", "Shoot"});
    Messenger::AddListener(events::Shoot, this, &Self::OnShoot);
    ReportLevelZero("_swipe_tutorial_completed");
    ReportLevelZero("_tap_tutorial_displayed");
}

// The listener stays until a shot really puts a ball in play, so a refused one does not use up the
// lesson.
void LandscapeTutorialsManager::OnShoot() {
    // The cannon refuses while its queue is still filling.
    if (GameController::instance->numBallsAlive == 0) return;
    Messenger::RemoveListener(events::Shoot, this, &Self::OnShoot);
    instantiatedTutorial->Get<IntroSecuence>()->RemoveHandCursorOnShoot();
    ClearText();
    // She is looked up by tag and the praise is left out if she is not in the scene.
    if (const Ref<SceneObject> lirra = Scenes::FindWithTag("Lirra")) lirra->Get<Animator>()->Play("Congrats1");
    // Shooting is missing from this list, which keeps the player from firing again while the first
    // shot is being watched.
    AllowOnly({"FingerMoved", "FingerUp", "Tap"});
    WatchShotEnd();
    ReportLevelZero("_tap_tutorial_completed");
}

// Stops the physics so the scene stands still while the goals are explained. The pause lasts until
// the tap leads to the last branch of IntroStep, which must send the opposite event.
void LandscapeTutorialsManager::TeachGoals() {
    activeTutorial = Introduction_step_3;
    const Ref<IntroSecuence> staging = instantiatedTutorial->Get<IntroSecuence>();
    staging->ShowOpacity();
    staging->ShowBall();
    staging->MoveArrow();
    // The mask is left out at the lowest quality; the rest of the staging is the same.
    if (Board::Quality() != QualityLevel::LOWEST) staging->Mask();
    PlayState("Tutorial_02in");
    HighlightBlocksIntroTutorial();
    SetText("intro0_step3");
    continueButton->SetActive(true);
    EnableButtons(false);
    Messenger::Broadcast(events::PausePhysics, true);
    AllowOnly({"Tap"});
    RegisterTapListener();
    ReportLevelZero("_tap_tutorial_completed");
}

// Steps 0 and 1 explain and then let the player play. Step 2 is the reminder, prepared by
// OnShootColoredTutorial when the balls run low, and the last branch puts the display and the
// goals back.
void LandscapeTutorialsManager::ColoredStep(int step) {
    switch (step) {
        case 0:
            activeTutorial = Colored_step_1;
            ShowTemplate();
            ShowText("colored_step1");
            EnableButtons(false);
            AllowOnly({"Tap"});
            RegisterTapListener();
            return ReportPastTheFunnel(*levelData, "_break_tutorial_displayed");
        case 1:
            activeTutorial = Colored_step_2;
            PlayState("Tutorial_Colored_2");
            EnableButtons(true);
            // The lesson stays active but out of sight while the player shoots freely, and the
            // Shoot listener waits for the moment to bring it back.
            tutorialUi->SetActive(false);
            AllowAll();
            Messenger::AddListener(events::Shoot, this, &Self::OnShootColoredTutorial);
            return ReportPastTheFunnel(*levelData, "_break_tutorial_completed");
        case 2:
            activeTutorial = Colored_step_3;
            PlayState("Tutorial_Colored_3");
            HighlightGoalsIntroTutorial();
            ShowText("intro0_reminder");
            ShowHud(false);
            AlsoAllow({"Tap"});
            return RegisterTapListener();
        default:
            ShowHud(true);
            FinalTutorialsStep();
            RestoreHighlightedGoals();
            Messenger::Broadcast(events::PausePhysics, false);
    }
}

// Called on every Shoot event, but it acts only when exactly five balls remain.
void LandscapeTutorialsManager::OnShootColoredTutorial() {
    const GameController& game = *GameController::instance;
    if (game.cannon->RemainingBalls() != BALLS_AT_REMINDER) return;
    // Removed before the check for a won game, so a level won at that moment drops the reminder
    // for good.
    Messenger::RemoveListener(events::Shoot, this, &Self::OnShootColoredTutorial);
    if (game.GameWon) return;
    // Cleared before listening, so that hits from earlier shots do not count towards this one.
    hitsCounter = 0;
    Messenger::AddListener(events::ObjectHit, this, &Self::OnObjectHit);
    WatchShotEnd();
    // The reminder does not depend on the ball alone: this brings the next step after `introTime`
    // in any case.
    Schedule("NextStepByTime", introTime);
}

// The power-up buttons may not exist on a level, so they are checked. The settings button stays
// visible and only stops responding.
void LandscapeTutorialsManager::ShowHud(bool shown) {
    if (powerUpsButtonsManager) powerUpsButtonsManager->Object()->SetActive(shown);
    scoreContainer->SetActive(shown);
    settingsButton->interactable = shown;
}

}  // namespace glint
