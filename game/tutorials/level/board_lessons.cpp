// The lessons that only show and tell: a level's goal, a booster, the creatures.
#include <algorithm>

#include "core/bus/messenger.h"
#include "core/helpers/strings.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/label.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/tricks/special_shots.h"
#include "tutorials/intro_tutorial.h"
#include "tutorials/level/landscape_tutorials_manager.h"
#include "tutorials/props/touch_3d_tutorial.h"

namespace glint {

namespace {

// Seconds between the start of a booster level and its first text.
constexpr float BOOSTER_LESSON_DELAY = 1.1f;
/// Of the screen's height: clear of where the creatures land.
constexpr float FLURRIKS_TEXT_LIFT = 0.2f;
/// The child of the blizzard's template that shows the snow coming back.
constexpr int SNOWFALL_CHILD = 10;

/// Empty names are things that a lesson does not have.
struct GoalLesson {
    // The funnel names are independent of the tutorial's own name: HEART, for one, reports under
    // `_trollgem`.
    Tutorials tutorial;
    TutorialsSteps step;
    const char *text, *displayed = "", *completed = "";
};

// GoalStep takes it for granted that it finds a row, so a tutorial that is sent there must have
// one.
constexpr GoalLesson GOAL_LESSONS[] = {
    {Tutorials::TORCH, TutorialsSteps::Torch, "torch_tuto_step1", "_torch_tutorial_displayed",
     "_torch_tutorial_completed"},
    {Tutorials::HEART, TutorialsSteps::Heart, "heart_tuto_step1", "_trollgem_tutorial_displayed",
     "_trollgem_tutorial_completed"},
    {Tutorials::HOLES, TutorialsSteps::Holes, "holes_tuto_step1"},
    {Tutorials::BLIZZARD, TutorialsSteps::Blizzard_step_1, "blizzard_tuto_step1"},
    {Tutorials::PAINT, TutorialsSteps::Paint_step_1, "paint_tuto_step1"},
    {Tutorials::PULL_FLURRIKS, TutorialsSteps::Pull_Flurriks_1, "pull_flurriks_tuto_step1"},
};

/// What the booster does, and then the trick shot that earns one.
struct BoosterLesson {
    Tutorials tutorial;
    const char *funnelName, *effectText, *trickState = nullptr, *trickText = nullptr;

    // Joins the lesson's name and the action, so "_growing" and "_hit_tutorial_displayed" give
    // "_growing_hit_tutorial_displayed". One side has to be a std::string, as two character
    // pointers cannot be added.
    std::string Step(const char* action) const { return funnelName + std::string(action); }
};

// A row without a trick state has one page of text instead of two. BoosterStep and
// FirstBoostersTutorialsStep both need a row for the level's tutorial.
constexpr BoosterLesson BOOSTER_LESSONS[] = {
    {Tutorials::SCORE_MULTIPLIER, "_multiplier", "score_tuto_step2", "Tutorial_ScoreMultiplier_Out",
     "score_tuto_step3"},
    {Tutorials::GROWING_BALL, "_growing", "growing_tuto_step2", "Tutorial_Growingball_Out", "growing_tuto_step3"},
    {Tutorials::DOUBLE_BALL, "_double", "doubleball_tuto_step2", "Tutorial_Doubleball_Out", "doubleball_tuto_step3"},
    {Tutorials::FIRE_BALL, "_fireball", "fireball_tuto_step2", "Tutorial_Fireball_Out", "fireball_tuto_step3"},
    {Tutorials::SHOCK_WAVE, "_shockwave", "shockwave_tuto_step2"},
};

const BoosterLesson& BoosterLessonOf(Tutorials tutorial) {
    return *std::ranges::find(BOOSTER_LESSONS, tutorial, &BoosterLesson::tutorial);
}

/// The number that the trick's text quotes.
int TrickThreshold(Tutorials tutorial) {
    // The growing ball's threshold is a time and is rounded down, so 3.7 is quoted as 3. Score
    // multiplier and fire ball share the last value.
    const SpecialShots& tricks = *GameController::instance->specialShotsManager;
    if (tutorial == Tutorials::GROWING_BALL) return FloorToInt(tricks.timeColossalBall);
    return tutorial == Tutorials::DOUBLE_BALL ? tricks.hitsCrackCeiling : tricks.hitsScoreMultiplier;
}

}  // namespace

// Step 0 shows the text and waits for a tap, and step 1 closes the lesson. Only the blizzard has a
// second page at step 1, so it closes at step 2.
void LandscapeTutorialsManager::GoalStep(int step) {
    const GoalLesson& lesson = *std::ranges::find(GOAL_LESSONS, levelTutorial, &GoalLesson::tutorial);
    if (step == 0) {
        activeTutorial = lesson.step;
        ShowTemplate();
        ShowText(lesson.text);
        Report(lesson.displayed);
        uiButtonsCanvasGroup->interactable = false;
        AllowOnly({"Tap"});
        RegisterTapListener();
    } else if (step == 1 && levelTutorial == Tutorials::BLIZZARD) {
        activeTutorial = TutorialsSteps::Blizzard_step_2;
        PlayState("Tutorial_Snow_normal_out");
        SetText("blizzard_tuto_step2");
        instantiatedTutorial->Child(SNOWFALL_CHILD)->SetActive(true);
        RegisterTapListener();
    } else {
        // Step 2 belongs to the blizzard, which announces its end with an event here and does not
        // pass through the report of step 1.
        step == 1 ? Report(lesson.completed) : Messenger::Broadcast(events::BlizzardTutorialEnd);
        FinalTutorialsStep();
    }
}

// Step 0 only allows taps and schedules the first page. Step 1 shows the trick if the lesson has
// one, otherwise it already closes, as it does for the shock wave. The closing report therefore
// names "_howto" for lessons with a trick and "_hit" for the one without.
void LandscapeTutorialsManager::BoosterStep(int step) {
    const BoosterLesson& lesson = BoosterLessonOf(levelTutorial);
    if (step == 0) {
        AlsoAllow({"Tap"});
        // The method is scheduled by its name as text, so renaming it means changing this string
        // too.
        Schedule("FirstBoostersTutorialsStep", BOOSTER_LESSON_DELAY);
    } else if (step == 1 && lesson.trickState) {
        PlayState(lesson.trickState);
        SetText(lesson.trickText);
        // This refers to the label's own text, so the placeholder is replaced in place. It has to
        // follow SetText, which brings in the text with the placeholder.
        std::string& text = tutorialInfoText->text;
        text = Strings::Replace(text, "{0}", std::to_string(TrickThreshold(levelTutorial)));
        RegisterTapListener();
        Report(lesson.Step("_howto_tutorial_displayed"));
    } else {
        FinalTutorialsStep();
        Report(lesson.Step(lesson.trickState ? "_howto_tutorial_completed" : "_hit_tutorial_completed"));
    }
}

// The tap listener is added only now that the text is up, so the lesson does not take a tap made
// during the delay as an answer to it.
void LandscapeTutorialsManager::FirstBoostersTutorialsStep() {
    const BoosterLesson& lesson = BoosterLessonOf(levelTutorial);
    ShowTemplate();
    ShowText(lesson.effectText);
    uiButtonsCanvasGroup->interactable = false;
    Report(lesson.Step("_hit_tutorial_displayed"));
    RegisterTapListener();
}

// Step 0 shows nothing by itself. On the first creature level it waits for PowerUpSelected, and on
// other levels it leaves the lesson unstarted.
void LandscapeTutorialsManager::FlurriksStep(int step) {
    if (step > 0) {
        Report("_flurriks_tutorial_completed");
        FinalTutorialsStep();
    } else if (IntroTutorial::IsFirstCreatureLevel()) {
        Messenger::AddListener(events::PowerUpSelected, this, &Self::OnPowerUpSelected);
    }
}

void LandscapeTutorialsManager::ShowFlurriksTutorial() {
    activeTutorial = TutorialsSteps::Flurriks;
    ShowTemplate();
    // A share of the screen's height, 0.2 being a fifth of it.
    MoveInYInfoText(FLURRIKS_TEXT_LIFT);
    ShowText("flurriks_tuto_step1");
    uiButtonsCanvasGroup->interactable = false;
    AllowOnly({"Tap"});
    RegisterTapListener();
    Report("_flurriks_tutorial_displayed");
}

// Step 0 limits the player to tapping and shows the template without any text from here. The later
// step lifts the limit before it closes the lesson.
void LandscapeTutorialsManager::Touch3DStep(int step) {
    if (step == 0) {
        AllowOnly({"Tap"});
        Messenger::AddListener(events::Tap, this, &Self::OnTap);
        return ShowTemplate();
    }
    AllowAll();
    // The template may be gone by the time this step runs, and the lesson must still close.
    if (instantiatedTutorial) instantiatedTutorial->Get<Touch3DTutorial>()->HideTouch3DPopover();
    FinalTutorialsStep();
}

}  // namespace glint
