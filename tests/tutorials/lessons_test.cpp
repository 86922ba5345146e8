/*
 * Plays the tutorial lessons in the real game through scripted taps, drags and waits, and checks
 * what the player sees and may do at each step. Most tests boot with plenty of progress, enter a
 * level by the lesson it carries, wait for a caption, answer it and then require that control has
 * come back to the player. A table of lessons and their answers serves two of the tests. Others
 * cover character intros, power-up buttons and gestures under dialogs. Objects of the scene are
 * looked up again after a level is entered, since the earlier ones belong to the level before.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "core/bus/messenger.h"
#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "economy/lives/lives_popover.h"
#include "elements/board.h"
#include "engine/input/input.h"
#include "engine/render/drawable.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/zooming_glass.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/modes/game_mode.h"
#include "play/power_ups/power_ups_buttons_manager.h"
#include "play/power_ups/power_ups_manager.h"
#include "tests/support/game_test.h"
#include "tools/players/aiming.h"
#include "tools/players/prompts.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/game_state.h"
#include "tutorials/intro_tutorial.h"
#include "tutorials/level/landscape_tutorials_manager.h"
#include "ui/dialogs/alerts_loading_popover.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/events.h"
#include "ui/level_dialogs/buy_balls_selector.h"
#include "ui/level_dialogs/level_popover_landscape.h"
#include "ui/screen/game_ui_controller.h"

namespace glint {
namespace {

class LessonTest : public GameTest {
protected:
    void Boot(QualityLevel quality = QualityLevel::LOW) {
        // The preference has to be written before the game boots, and the wait for the Play button
        // is what lets time pass. A progress of 50 unlocks the power-ups of the bar.
        Play(fmt::format("pref LastQualityBenchmark {}\nprogress 50\nawait buttons Play", static_cast<int>(quality)));
        ASSERT_EQ(Board::Quality(), quality);
    }

    void Enter(Tutorials tutorial) {
        for (const auto& [index, level] : Level::Instance()->levelsData()) {
            // Takes the first level in the order of the level map that carries the lesson, so that
            // a test names a lesson and not a level number.
            if (!Level::Instance()->IsLevelTutorial(tutorial, level->codifiedIndex)) continue;
            return Play(fmt::format("level {} {}", level->branch, level->number));
        }
        FAIL() << "no level carries " << EnumName(tutorial);
    }

    // Both may be called only while a level is loaded. A test that can end up outside one, like
    // the monkey's, holds a `Ref` and asks that first.
    static LandscapeTutorialsManager& Teacher() { return *Scenes::FindFirst<LandscapeTutorialsManager>(); }
    static GameController& Referee() { return *GameController::instance; }

    /// A quoted number is not compared.
    bool AwaitText(const std::string& key) {
        // The text is matched up to its first brace: "Reach {0} points" would be matched as "Reach
        // ". A label that is not live does not count, whatever text it still holds.
        const std::string start = Strings::Split(Localization::Instance()->Get(key), '{').front();
        const Ref<Label> label = Teacher().tutorialInfoText;
        return Game().WaitUntil([&] { return label->IsLive() && label->text.starts_with(start); }, 25);
    }

    /// Seconds for which the goal card is on show in the next 25, skipping the intro once its skip button is up, or
    /// not.
    float GoalCardSeconds(bool skip) {
        constexpr float STEP = 0.05f;
        float shown = 0;
        // Starts as true when nothing is to be skipped, so that the check at the end holds for
        // both uses.
        bool skipped = !skip;
        for (float time = 0; time < 25; time += STEP) {
            if (!skipped && Referee().introTutorial->skipIntroButton->IsActive()) {
                Play("click Skip");
                skipped = true;
            }
            // The card is sampled every 0.05 seconds and each sighting adds one step, so 40
            // sightings make 2 seconds. Time spent on the click is not counted.
            Game().Wait(STEP);
            const nlohmann::json dialogs = GameState()["dialogs"];
            if (std::ranges::find(dialogs, "GoalReminder") != dialogs.end()) shown += STEP;
        }
        EXPECT_TRUE(skipped);
        return shown;
    }

    // The order matters: one test picks the super aim and the fireball by their index, 0 and 1.
    static std::vector<Ref<PowerUpButton>> BarButtons() {
        const PowerUpsButtonsManager& bar = *Scenes::FindFirst<PowerUpsButtonsManager>();
        return {bar.superAimButton, bar.fireballButton, bar.boostersPackButton, bar.sunBlastButton};
    }

    // One greyed graphic is enough, whether under the button itself or under its scalable element.
    static bool Greyed(const PowerUpButton& button) {
        for (const Ref<SceneObject>& branch : {button.Object(), button.scalableElement}) {
            for (const Ref<Graphic>& graphic : branch->GetAllInChildren<Graphic>(Search::All))
                if (graphic->greyed) return true;
        }
        return false;
    }

    /// Presses the button whether or not it answers, and tells what dialogs came up.
    nlohmann::json Press(const PowerUpButton& button) {
        const Ref<Widget> widget = button.Object()->Get<Widget>();
        Game().Tap(widget->RootCanvas()->WorldToScreen(button.Object()->Position()));
        Play("wait 1");
        return GameState()["dialogs"];
    }

    /// The lesson is over, and has left the player the pause button, the aim and the cannon.
    void ExpectFreePlay() {
        // This wait may run out without a failure of its own; the checks that follow decide. A won
        // level asks for no further shot, so the last of them apply to one still in play.
        Game().WaitUntil([] { return Referee().HasEntered() && Referee().numBallsAlive == 0; }, 40);
        Play("wait 2");
        EXPECT_FALSE(Teacher().instantiatedTutorial);
        if (Referee().GameWon) return;
        Play("expect buttons Pause\naim 70");
        // The ball is left in flight, so a caller ends here or enters another level next.
        EXPECT_TRUE(Fire(Game()));
    }
};

// `text` is a localization key, awaited before `answer` is given. A step written `{""}` awaits no
// caption and then uses the default tap; an empty answer leaves the choice to `AnswerPrompt`.
struct Step {
    /// Empty: nothing is said.
    const char* text;
    /// Empty: whatever the lesson's hand mimes.
    const char* answer = "tap 0.5 0.4";
};

struct Lesson {
    Tutorials tutorial;
    std::vector<Step> steps;
};

// Steps stand in the order in which the lesson goes through them. In the sun blast lesson the
// default tap at "sunblast_2" is a wrong answer: it brings up "sunblast_2_error", which the mimed
// answer then puts right.
const Lesson LESSONS[] = {
    {Tutorials::INTRO, {{"intro0_step1", "drag 0.45 0.5 0.55 0.5 1"}, {"intro0_step2"}, {"intro0_step3"}}},
    {Tutorials::SUPER_AIM, {{"superaim_tuto_step1", ""}, {"superaim_tuto_step1b", "wait 3\nclick Next"}, {""}}},
    {Tutorials::HEART, {{"heart_tuto_step1"}}},
    {Tutorials::FLURRIKS, {{"flurriks_tuto_step1"}}},
    {Tutorials::GROWING_BALL, {{"growing_tuto_step2", "click Next"}, {"growing_tuto_step3"}}},
    {Tutorials::TORCH, {{"torch_tuto_step1"}}},
    {Tutorials::SPIRAL, {{"", "aim 143.7317"}, {""}}},
    {Tutorials::FIRE_BALL, {{"fireball_tuto_step2"}, {"fireball_tuto_step3"}}},
    {Tutorials::FIRE_BALL_POWERUP, {{"fireball_powerup", ""}}},
    {Tutorials::HOLES, {{"holes_tuto_step1"}}},
    {Tutorials::DOUBLE_BALL, {{"doubleball_tuto_step2"}, {"doubleball_tuto_step3"}}},
    {Tutorials::BOOSTERS_PACK, {{"airdrop_1", ""}}},
    {Tutorials::PULL_FLURRIKS, {{"pull_flurriks_tuto_step1"}}},
    {Tutorials::SCORE_MULTIPLIER, {{"score_tuto_step2"}, {"score_tuto_step3"}}},
    {Tutorials::BLIZZARD, {{"blizzard_tuto_step1", "click Next"}, {"blizzard_tuto_step2"}}},
    {Tutorials::SHOCK_WAVE, {{"shockwave_tuto_step2"}}},
    {Tutorials::SUN_BLAST,
     {{"sunblast_1", ""}, {"sunblast_2"}, {"sunblast_2_error", ""}, {"sunblast_3", ""}, {"sunblast_4"}}},
    {Tutorials::PAINT, {{"paint_tuto_step1"}}},
};

class LessonAtQualityTest : public LessonTest, public testing::WithParamInterface<QualityLevel> {};

TEST_P(LessonAtQualityTest, EveryLessonRunsStepByStepIntoFreePlay) {
    Boot(GetParam());
    for (const Lesson& lesson : LESSONS) {
        SCOPED_TRACE(EnumName(lesson.tutorial));
        Enter(lesson.tutorial);
        for (const Step& step : lesson.steps) {
            ASSERT_TRUE(!*step.text || AwaitText(step.text)) << step.text;
            Play("wait 5");
            *step.answer ? Play(step.answer) : void(AnswerPrompt(Game()));
        }
        ExpectFreePlay();
    }
}

TEST_P(LessonAtQualityTest, TheGoalsAreRecalledAfterTheShotThatLeavesFiveBalls) {
    Boot(GetParam());
    Enter(Tutorials::COLORED);
    ASSERT_TRUE(AwaitText("colored_step1"));
    Play("wait 4\ntap 0.5 0.4\nwait 1\naim 0");
    // The reminder must stay away while more than five balls are left, so each round checks for it
    // first and then fires. The wait lets the previous ball finish before the next shot. With
    // seven balls left, two rounds run.
    while (Referee().cannon->RemainingBalls() > 5) {
        ASSERT_FALSE(Teacher().tutorialUi->IsActive());
        Game().WaitUntil([] { return Referee().numBallsAlive == 0; }, 30);
        Play("wait 1");
        ASSERT_TRUE(Fire(Game()));
    }
    ASSERT_TRUE(AwaitText("intro0_reminder"));
    // The reminder stops the physics, and the tap that dismisses it has to set them going again.
    EXPECT_TRUE(Referee().physicsPaused);
    Play("wait 1\ntap 0.5 0.4");
    EXPECT_FALSE(Referee().physicsPaused);
    ExpectFreePlay();
}

INSTANTIATE_TEST_SUITE_P(, LessonAtQualityTest, testing::Values(QualityLevel::LOWEST, QualityLevel::LOW));

TEST_F(LessonTest, AMonkeyNeverLeavesThePlayerStuck) {
    Boot();
    for (const Lesson& lesson : LESSONS) {
        SCOPED_TRACE(EnumName(lesson.tutorial));
        Enter(lesson.tutorial);
        // Held as a reference because the monkey can leave the level. The reference then turns
        // false, which counts as not being stuck.
        const Ref<GameController> level = GameController::instance;
        Play("monkey 12");
        // True once the player is out of the level, has won or lost, or has got a shot away.
        // Answering a prompt gives false, so that another round follows it; `level` is asked again
        // because the answer may have ended it.
        const auto moveOn = [&] {
            return !level || level->GameWon || level->GameLost || (!AnswerPrompt(Game()) && level && Fire(Game()));
        };
        int attempts = 0;
        for (; attempts < 40 && !moveOn(); ++attempts) {
            // The aim swings between 120 and 60, so that a shot refused at one angle is tried at
            // another.
            if (level) AimAt(Game(), attempts % 2 ? 60 : 120);
            Play("wait 1");
        }
        EXPECT_LT(attempts, 40) << GameState().dump();
        Play("wait 4");
    }
}

TEST_F(LessonTest, EveryIntroEndsOrIsSkippedWithOneFullCannon) {
    Boot();
    for (const Tutorials tutorial :
         {Tutorials::INTRO, Tutorials::HEART, Tutorials::HOLES, Tutorials::PAINT, Tutorials::FLURRIKS}) {
        // The last moments lie after the cannon has appeared, and after the end.
        for (const float moment : {1.7f, 2.2f, 8.f, 13.1f, 99.f}) {
            SCOPED_TRACE(fmt::format("{} at {}", EnumName(tutorial), moment));
            Enter(tutorial);
            const Ref<IntroTutorial> intro = Referee().introTutorial;
            ASSERT_TRUE(IntroTutorial::IsCharacterIntro());
            // A moment of 99 is not reached within the limit of 30 seconds, so that wait ends when
            // the level has been entered: the intro plays out by itself and there is no button
            // left to click.
            Game().WaitUntil([&] { return Time::SinceSceneLoad() >= moment || Referee().HasEntered(); }, 30);
            if (intro->skipIntroButton->IsActive()) Play("click Skip");
            Play("wait 9\nexpect no buttons Skip\nexpect buttons Next");
            // A skip after the cannon has appeared must not fill it a second time, and one before
            // must not leave it empty.
            EXPECT_EQ(Referee().cannon->RemainingBalls(), Level::Instance()->SelectedLevel().balls);
            for (const auto& part : {intro->scoreContainer, intro->powerups, intro->settings, intro->goalContainer}) {
                EXPECT_TRUE(part->IsActive()) << part->Name();
            }
        }
    }
}

TEST_F(LessonTest, AnIntrosGoalCardShowsWholeOrNotAtAllAndTheSameWhenSkipped) {
    Boot();
    Play("level 0 1\nuntil LevelLoaded");
    // The yardstick for the comparisons below. It has to be more than a second, since they would
    // mean nothing if the card had not been seen here.
    const float whole = GoalCardSeconds(false);
    ASSERT_GT(whole, 1);
    // A lesson that follows an intro speaks while the card would be up, and takes its place.
    const std::pair<Tutorials, float> intros[] = {{Tutorials::INTRO, 0},    {Tutorials::HEART, 0},
                                                  {Tutorials::HOLES, 0},    {Tutorials::PAINT, 0},
                                                  {Tutorials::FLURRIKS, 0}, {Tutorials::NONE, whole}};
    for (const auto& [tutorial, expected] : intros) {
        for (const bool skip : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", EnumName(tutorial), skip ? ", skipped" : ""));
            // `NONE` stands for level 5-0, whose intro is followed by no lesson, so the card is
            // due there in full.
            tutorial == Tutorials::NONE ? Play("level 5 0") : Enter(tutorial);
            Play("until LevelLoaded");
            ASSERT_TRUE(IntroTutorial::IsCharacterIntro());
            // Two samples of 0.05 seconds either way are forgiven, with a little for rounding.
            // Where no card is expected, a third sighting fails.
            EXPECT_NEAR(GoalCardSeconds(skip), expected, 0.11f);
        }
    }
}

TEST_F(LessonTest, TheSummerIntroHandsOverTheControlsWithoutALesson) {
    Boot();
    for (const char* script : {"wait 8", "await buttons Skip\nclick Skip"}) {
        Play(fmt::format("level 5 0\n{}", script));
        ExpectFreePlay();
    }
}

TEST_F(LessonTest, NeitherAQuickContinueNorARefusedShotPassesTheShootingStep) {
    Boot();
    Enter(Tutorials::INTRO);
    ASSERT_TRUE(AwaitText("intro0_step1"));
    // Next is pressed right after a drag of half a second, half as long as the one in the lesson
    // table.
    Play("drag 0.45 0.5 0.55 0.5 0.5\nclick Next\nwait 2");
    // The lock makes the cannon refuse the tap, so neither the tap nor the Next after it may count
    // as the shot that this step waits for.
    Referee().cannon->locked = true;
    Play("tap 0.5 0.4\nwait 1\nclick Next\nwait 1");
    EXPECT_EQ(Teacher().activeTutorial, TutorialsSteps::Introduction_step_2);
    Referee().cannon->locked = false;
    EXPECT_TRUE(Fire(Game()));
    ASSERT_TRUE(AwaitText("intro0_step3"));
    Play("click Next");
    ExpectFreePlay();
}

TEST_F(LessonTest, APowerUpThatALessonHoldsBackIsOnlyOutOfPlayUntilItEnds) {
    struct Taught {
        Tutorials tutorial;
        PowerUpType powerUp;
        /// The steps at which the others are looked at and one is pressed.
        std::vector<const char*> texts;
    };
    const Taught lessons[] = {
        {Tutorials::SUPER_AIM, PowerUpType::SUPER_AIM, {"superaim_tuto_step1"}},
        {Tutorials::FIRE_BALL_POWERUP, PowerUpType::FIREBALL, {"fireball_powerup"}},
        {Tutorials::BOOSTERS_PACK, PowerUpType::BOOSTERS_PACK, {"airdrop_1"}},
        {Tutorials::SUN_BLAST, PowerUpType::SUN_BLAST, {"sunblast_1", "sunblast_4"}},
    };
    Boot();
    for (const Taught& lesson : lessons) {
        SCOPED_TRACE(EnumName(lesson.tutorial));
        Enter(lesson.tutorial);
        for (const char* text : lesson.texts) {
            SCOPED_TRACE(text);
            // `AwaitText` spends up to 25 seconds on a miss before the prompt in the way is
            // answered. The assertion after the loop is needed because the loop also ends when it
            // runs out of answers.
            for (int answers = 0; answers < 8 && !AwaitText(text); ++answers) AnswerPrompt(Game());
            ASSERT_TRUE(AwaitText(text));
            Play("wait 3");
            for (const Ref<PowerUpButton>& button : BarButtons()) {
                if (button->powerUpType == lesson.powerUp) continue;
                SCOPED_TRACE(button->Object()->Name());
                // Unlocked and held, only not now.
                EXPECT_FALSE(Greyed(*button));
                EXPECT_EQ(button->remainingPowerUps->text,
                          std::to_string(PowerUpsManager::Instance()->PowerUpsAvailable(button->powerUpType)));
                EXPECT_FALSE(button->button->Answers());
            }
            // At the last step of the sun blast any tap goes on, so that the first press there ends the lesson.
            const Ref<PowerUpButton> pressed = BarButtons()[lesson.powerUp == PowerUpType::SUPER_AIM ? 1 : 0];
            // A power-up that is merely held back stays silent: it neither starts nor brings up
            // the alert of a locked one.
            EXPECT_EQ(Press(*pressed), nlohmann::json::array()) << pressed->Object()->Name();
            EXPECT_FALSE(pressed->active);
        }
        // Plays the lesson out: a prompt is answered if there is one, otherwise a shot is fired.
        // After eight moves the loop gives up and leaves the verdict to the checks on the buttons.
        for (int moves = 0; moves < 8 && Teacher().instantiatedTutorial; ++moves) {
            if (!AnswerPrompt(Game())) {
                AimAt(Game(), 70);
                Fire(Game());
            }
            Play("wait 2");
        }
        Game().WaitUntil([] { return Referee().numBallsAlive == 0; }, 30);
        Play("wait 2");
        for (const Ref<PowerUpButton>& button : BarButtons()) {
            if (button->powerUpType == lesson.powerUp) continue;
            EXPECT_TRUE(button->button->Answers()) << button->Object()->Name();
        }
    }
}

TEST_F(LessonTest, APowerUpStillLockedKeepsItsGreyAndItsWordInALesson) {
    using enum PowerUpType;
    struct Case {
        int progress;
        /// `NONE`: a level without a lesson, whose cannon holds no plain ball for a pack to turn.
        Tutorials tutorial;
        const char* text;
        std::vector<PowerUpType> locked;
    };
    // `progress` decides what is still locked: three power-ups at 2, two at 17 and just the sun
    // blast at 25.
    const Case cases[] = {
        {2, Tutorials::SUPER_AIM, "superaim_tuto_step1", {FIREBALL, BOOSTERS_PACK, SUN_BLAST}},
        // The lesson keeps the pack from opening besides.
        {17, Tutorials::FIRE_BALL_POWERUP, "fireball_powerup", {BOOSTERS_PACK, SUN_BLAST}},
        {25, Tutorials::BOOSTERS_PACK, "airdrop_1", {SUN_BLAST}},
        {17, Tutorials::NONE, nullptr, {BOOSTERS_PACK, SUN_BLAST}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.tutorial));
        // `Boot` is not used, since its progress of 50 would leave nothing locked.
        Play(fmt::format("progress {}\nawait buttons Play", test.progress));
        if (test.tutorial == Tutorials::NONE) {
            Play(fmt::format("level 0 {}\nuntil StartAnimationEnded\nwait 1", test.progress + 1));
            ASSERT_EQ(Teacher().levelTutorial, Tutorials::NONE);
            // With its balls turned to fire the cannon gives the pack nothing to work on, a second
            // reason for that button to refuse besides its lock. The lock's grey and its alert
            // have to win. The broadcast after the loop announces the change.
            for (const Ref<SceneObject>& ball : Referee().cannon->pool->GetBalls())
                ball->Get<Ball>()->type = BallType::FIRE;
            Messenger::Broadcast(events::RemainingBallsUpdated);
        } else {
            Enter(test.tutorial);
            ASSERT_TRUE(AwaitText(test.text));
            Play("wait 3");
        }
        for (const Ref<PowerUpButton>& button : BarButtons()) {
            SCOPED_TRACE(button->Object()->Name());
            const bool locked = std::ranges::count(test.locked, button->powerUpType) > 0;
            ASSERT_EQ(button->IsAvailable(), !locked);
            if (!locked) continue;
            EXPECT_TRUE(Greyed(*button));
            const int level = Level::Instance()->UnlockPowerupInLevel(button->powerUpType);
            const std::string word =
                Strings::Replace(Localization::Instance()->Get("unlock_booster_at"), "{0}", std::to_string(level));
            // The alert has to be the sole dialog, and its text has to quote the level that
            // unlocks this power-up. It is closed again so that the next press meets no dialog.
            EXPECT_EQ(Press(*button), nlohmann::json::array({"AlertsLoadingPopover"}));
            EXPECT_THAT(GameState()["texts"], testing::Contains(word));
            Play("click Ok\nawait no dialogs");
        }
    }
}

TEST_F(LessonTest, ADialogOverALessonHidesAllOfIt) {
    // At 17 the fireball is unlocked for its lesson while the sun blast is still locked, so
    // pressing the latter raises an alert in the middle of the lesson.
    Play("progress 17\nawait buttons Play");
    Enter(Tutorials::FIRE_BALL_POWERUP);
    ASSERT_TRUE(AwaitText("fireball_powerup"));
    Play("wait 3");
    const std::string caption = Teacher().tutorialInfoText->text;
    // Counts the drawables that are enabled, not whether the lesson's object is active. A piece
    // left showing under the dialog makes the count more than 0, and one that fails to come back
    // makes it less than `card`.
    const auto shown = [] {
        int drawn = 0;
        for (const Ref<Drawable>& drawable : Teacher().instantiatedTutorial->GetAllInChildren<Drawable>())
            drawn += drawable->IsEnabled();
        return drawn;
    };
    const int card = shown();
    ASSERT_GT(card, 0);
    // The locked sun blast's word comes in an alert, which does not dim the level as the pause does.
    const PowerUpButton& locked = *Scenes::FindFirst<PowerUpsButtonsManager>()->sunBlastButton;
    ASSERT_EQ(Press(locked), nlohmann::json::array({"AlertsLoadingPopover"}));
    EXPECT_THAT(GameState()["texts"], testing::Not(testing::Contains(caption)));
    EXPECT_EQ(shown(), 0);
    Play("click Ok\nawait no dialogs\nwait 1");
    EXPECT_THAT(GameState()["texts"], testing::Contains(caption));
    EXPECT_EQ(shown(), card);
}

TEST_F(LessonTest, ATapThatADialogTakesIsNotTheLessonsTap) {
    // Raises an alert, taps the board beside it and closes it again, so that the effect of the tap
    // is judged with no dialog up.
    const auto message = [this] {
        Messenger::Broadcast(events::ShowMessage, std::string("_okSaved."), nullptr);
        // Beside the alert, on the board.
        Play("wait 1\ntap 0.5 0.85\nwait 0.5\nclick Ok\nawait no dialogs\nwait 1");
    };
    Boot();
    Enter(Tutorials::SUN_BLAST);
    for (int answers = 0; answers < 8 && !AwaitText("sunblast_2"); ++answers) AnswerPrompt(Game());
    ASSERT_TRUE(AwaitText("sunblast_2"));
    Play("wait 2");
    // A tap on the board moves the bomb there.
    const Vec3 bomb = Scenes::FindWithTag("Bomb")->Position();
    message();
    EXPECT_EQ(Scenes::FindWithTag("Bomb")->Position(), bomb);
    EXPECT_EQ(Teacher().activeTutorial, TutorialsSteps::Sun_Blast_step2);

    for (int answers = 0; answers < 8 && !AwaitText("sunblast_4"); ++answers) AnswerPrompt(Game());
    ASSERT_TRUE(AwaitText("sunblast_4"));
    const std::string caption = Teacher().tutorialInfoText->text;
    // Any tap ends this step, but not one on the pause button or on the pause.
    Play("wait 1\nclick Pause\nawait dialogs SettingsPopoverLandscape\nwait 1");
    EXPECT_THAT(GameState()["texts"], testing::Not(testing::Contains(caption)));
    Play("click Resume\nawait no dialogs\nwait 1");
    EXPECT_EQ(Teacher().activeTutorial, TutorialsSteps::Sun_Blast_step4);
    EXPECT_THAT(GameState()["texts"], testing::Contains(caption));
    message();
    EXPECT_EQ(Teacher().activeTutorial, TutorialsSteps::Sun_Blast_step4);
    // The same kind of tap with no dialog up ends the lesson, which shows that the dialogs were
    // what held the earlier ones back.
    Play("tap 0.5 0.4\nwait 1");
    EXPECT_FALSE(Teacher().instantiatedTutorial);
}

/// What a gesture on the board could change.
struct Seen {
    float barrel;
    Vec3 bomb;
    int balls;
    bool flying, magnifier;
    TutorialsSteps step;
    // Floats are compared exactly: a barrel or bomb that no gesture has touched keeps the very
    // same numbers, so the slightest nudge counts.
    bool operator==(const Seen&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Seen& seen) {
        return out << fmt::format("barrel {} bomb ({}, {}) balls {} flying {} magnifier {} step {}", seen.barrel,
                                  seen.bomb.x, seen.bomb.y, seen.balls, seen.flying, seen.magnifier,
                                  EnumName(seen.step));
    }
};

// A dialog goes through ten cases: five gestures under it, one in which it closes in mid-gesture,
// and four with a finger resting since before it opened. Seven dialogs in a plain level, two in
// the torch lesson and one in the sun blast lesson make a hundred cases. After each group a
// similar gesture with no dialog up must have its effect, or the unchanged board would prove
// nothing.
TEST_F(LessonTest, NoGestureUnderADialogReachesTheBoard) {
    struct Dialog {
        const char* name;
        std::function<void()> open;
        /// With no finger down.
        const char* close;
        /// Under a finger that rests on the board: none is the back key.
        std::function<void()> dismiss;
        /// What the cannon will hold once it has closed, if it gives any.
        std::function<std::optional<int>()> balls = [] { return std::nullopt; };
    };
    // Fetched at each call and not once here, where the game has not booted yet.
    const auto levelDialog = []() -> LevelPopoverLandscape& {
        return *UIController::Instance->levelPopover().As<LevelPopoverLandscape>();
    };
    const auto say = [](const char* text) {
        return [text] { Messenger::Broadcast(events::ShowMessage, std::string(text), nullptr); };
    };
    const Dialog alert{"alert", say("_okSaved."), "click Ok"};
    // The escape key opens the pause and, as no `dismiss` is given, also closes it under a resting
    // finger.
    const Dialog pause{"pause", [this] { Play("key escape\nawait dialogs SettingsPopoverLandscape"); }, "click Resume"};
    const Dialog powerUpNotice{"power-up notice", say("_okUnlocks at level 60."), "click Ok"};
    const Dialog saveNotice{"save notice",
                            [] {
                                UIController::Instance->alertsLoadingPopover()->ShowNotice(
                                    {"save_failed_title", "save_failed", {"save_reason_full"}, "saves/"});
                            },
                            "click Ok"};
    const Dialog lives{"lives dialog",
                       [] { UIController::Instance->livesPopover()->ShowLivesPopUp(true, nullptr, nullptr); },
                       "key escape"};
    // The last ball's: bought, as a second finger would, it leaves the board to the player again.
    const Dialog offer{"offer of balls",
                       [] {
                           // Set afresh at each opening, because the offer is bought again in each
                           // of its cases.
                           SaveManager::User().SetCoins(1000);
                           Messenger::Broadcast(events::ShowMoreBallsPopUp);
                       },
                       "click Buy", [&] { levelDialog().BuyBallsButtonClicked(); },
                       [&] { return std::optional(levelDialog().selectBalls->Balls()); }};
    const Dialog lessonCard{"lesson's card", [] { GameUIController::Current()->ShowTouch3DPopover(); }, "key escape"};

    // Beside each dialog as well as on it, and long enough to bring up the aim magnifier.
    const char* const gestures[] = {"drag 0.3 0.8 0.7 0.6 0.6", "drag 0.5 0.5 0.2 0.4 0.6", "hold 0.5 0.85 1.5",
                                    "tap 0.5 0.85", "tap 0.5 0.5"};
    // What a finger that rests on the board does before a dialog comes and goes above it, and then: with no dialog it
    // would fire, aim and bring up the magnifier, and the magnifier that it has brought up already stays.
    struct Rest {
        const char *name, *before, *after;
    };
    const Rest rests[] = {{"then lifted", "", "release"},
                          {"then moved", "", "move 0.2 0.6 0.5"},
                          {"then held", "", "wait 1"},
                          {"held since before", "wait 1", "wait 0.5"}};
    const auto dismiss = [this](const Dialog& dialog) { dialog.dismiss ? dialog.dismiss() : Play("key escape"); };
    // A press on the board under a dialog that closes while the finger is still down, before it moves.
    const auto closeMidway = [&](const Dialog& dialog) {
        // The feed is driven by hand so that the dialog can close between the press and the first
        // move. The finger then jumps to height 0.6 and goes from 0.3 to 0.7 across in steps of
        // 0.02, one a frame, before it lifts.
        InputFeed::Press(PointAt(0.3f, 0.8f));
        Game().Frame();
        dismiss(dialog);
        EXPECT_TRUE(Game().WaitUntil([] { return !UIController::IsDialogUp(); }, 5));
        for (float x = 0.3f; x <= 0.7f; x += 0.02f) {
            InputFeed::Move(PointAt(x, 0.6f));
            Game().Frame();
        }
        InputFeed::Release(PointAt(0.7f, 0.6f));
        Play("wait 1");
    };
    const auto look = [] {
        // A level without a bomb gives a position of zero, and one without a teacher the zero
        // step. Both looks give the same, so these fields then compare equal.
        const Ref<SceneObject> bomb = Scenes::FindWithTag("Bomb");
        const auto teacher = Scenes::FindFirst<LandscapeTutorialsManager>();
        return Seen{Referee().cannon->Angle(),
                    bomb ? bomb->Position() : Vec3(0),
                    Referee().cannon->RemainingBalls(),
                    Referee().numBallsAlive > 0,
                    ZoomingGlass::visible(),
                    teacher ? teacher->activeTutorial : TutorialsSteps{}};
    };
    // Whatever the last case may wrongly have fired comes down first.
    const auto settle = [this] {
        EXPECT_TRUE(Game().WaitUntil([] { return Referee().numBallsAlive == 0; }, 20));
        // Puts the barrel back to one aim, so that a case that wrongly turned it does not pass its
        // error on to the next.
        Referee().cannon->SetRotation(90);
        Play("wait 0.5");
    };
    const auto everyGesture = [&](const std::vector<const Dialog*>& dialogs) {
        for (const Dialog* dialog : dialogs) {
            for (const char* gesture : gestures) {
                SCOPED_TRACE(fmt::format("{} under the {}", gesture, dialog->name));
                settle();
                // Noted before the dialog opens and compared after it has closed, so a gesture is
                // judged by what it leaves behind. The magnifier is also checked while the dialog
                // is up, as it could be gone by the end.
                Seen before = look();
                dialog->open();
                Play(fmt::format("wait 1\n{}", gesture));
                EXPECT_FALSE(ZoomingGlass::visible());
                // Has to be read while the offer is open, before the purchase closes it. The other
                // dialogs give no value, and the earlier count stands.
                before.balls = dialog->balls().value_or(before.balls);
                Play(fmt::format("{}\nawait no dialogs\nwait 1", dialog->close));
                EXPECT_EQ(look(), before);
            }
            {
                SCOPED_TRACE(fmt::format("the {} closing mid-gesture", dialog->name));
                settle();
                Seen before = look();
                dialog->open();
                Play("wait 1");
                before.balls = dialog->balls().value_or(before.balls);
                closeMidway(*dialog);
                EXPECT_EQ(look(), before);
            }
            // At once, as a player may, so that the finger is still quick enough to tap.
            for (const Rest& rest : rests) {
                SCOPED_TRACE(fmt::format("a finger resting as the {} comes and goes, {}", dialog->name, rest.name));
                settle();
                Play(fmt::format("press 0.5 0.85\n{}", rest.before));
                dialog->open();
                ASSERT_TRUE(Game().WaitUntil(UIController::IsDialogUp, 5));
                const std::optional<int> balls = dialog->balls();
                dismiss(*dialog);
                ASSERT_TRUE(Game().WaitUntil([] { return !UIController::IsDialogUp(); }, 5));
                // Here the board is noted after the dialog has gone: a finger that was already
                // down may have aimed before it came, and what is tested is the part that follows.
                Seen before = look();
                before.balls = balls.value_or(before.balls);
                // A magnifier brought up before the dialog must not outlast it, so the expected
                // state has it off whatever was just seen.
                before.magnifier = false;
                Play(rest.after);
                EXPECT_FALSE(ZoomingGlass::visible());
                // A finger that the case has not lifted itself is lifted now, and this release
                // must not fire either.
                if (Game().Finger()) Play("release");
                Play("wait 1");
                EXPECT_EQ(look(), before);
            }
        }
    };

    Boot();
    Play("level 5 0");
    Game().WaitUntil([] { return Referee().HasEntered() && Referee().numBallsAlive == 0; }, 40);
    // The cannon is filled.
    Play("wait 3");
    {
        SCOPED_TRACE("a level");
        everyGesture({&alert, &pause, &powerUpNotice, &saveNotice, &lives, &offer, &lessonCard});
    }
    // With no dialog up the same drag aims.
    const float barrel = Referee().cannon->Angle();
    Play("drag 0.3 0.8 0.7 0.6 0.6\nwait 0.5");
    EXPECT_NE(Referee().cannon->Angle(), barrel);

    Enter(Tutorials::TORCH);
    ASSERT_TRUE(AwaitText("torch_tuto_step1"));
    Play("wait 2");
    {
        SCOPED_TRACE("the torch lesson");
        everyGesture({&alert, &pause});
    }
    // With no dialog up a tap ends the step.
    Play("tap 0.5 0.4\nwait 1");
    EXPECT_NE(Teacher().activeTutorial, TutorialsSteps::Torch);

    Enter(Tutorials::SUN_BLAST);
    for (int answers = 0; answers < 8 && !AwaitText("sunblast_2"); ++answers) AnswerPrompt(Game());
    ASSERT_TRUE(AwaitText("sunblast_2"));
    Play("wait 2");
    {
        SCOPED_TRACE("the Sun Blast lesson");
        everyGesture({&alert});
    }
    // With no dialog up a drag carries the bomb along.
    const Vec3 bomb = Scenes::FindWithTag("Bomb")->Position();
    Play("drag 0.5 0.5 0.3 0.4 0.6\nwait 1");
    EXPECT_NE(Scenes::FindWithTag("Bomb")->Position(), bomb);
}

// The shots that the lessons teach have to be worth it: at least half of the goals are gone after
// the super aim lesson and at least three quarters after the spiral one.
TEST_F(LessonTest, TheTaughtShotsPayOff) {
    Boot();
    Enter(Tutorials::SUPER_AIM);
    Play("wait 4");
    AnswerPrompt(Game());
    Play("wait 6\nclick Next\nwait 2\ntap 0.5 0.4\nwait 2");
    EXPECT_LE(Referee().gameMode->GetRemainingGoalsPercentage(), 50);

    Enter(Tutorials::SPIRAL);
    Play("wait 5");
    EXPECT_FALSE(Fire(Game())) << "only drags pass at first";
    // The lesson is content with an aim less than about 5 from `SPIRAL_ANGLE`: at 5.1 short it
    // stays up, and at 4.9 short it lets the tap fire.
    Referee().cannon->SetRotation(LandscapeTutorialsManager::SPIRAL_ANGLE - 5.1f);
    Play("wait 0.2");
    EXPECT_TRUE(Teacher().instantiatedTutorial->IsActive());
    Referee().cannon->SetRotation(LandscapeTutorialsManager::SPIRAL_ANGLE - 4.9f);
    Play("wait 0.2\ntap 0.5 0.4\nuntil BallDied");
    EXPECT_LE(Referee().gameMode->GetRemainingGoalsPercentage(), 25);
}

TEST_F(LessonTest, TheCreaturesAreTaughtOnlyOnce) {
    Boot();
    Enter(Tutorials::FLURRIKS);
    ASSERT_TRUE(AwaitText("flurriks_tuto_step1"));
    // A restart keeps the data folder, so the game has to remember there that the lesson was
    // given. The `AwaitText` that follows waits its full 25 seconds before it reports that no
    // caption came.
    Play("wait 2\nclick Next\nrestart\nawait buttons Play");
    Enter(Tutorials::FLURRIKS);
    EXPECT_FALSE(AwaitText("flurriks_tuto_step1"));
}

TEST_F(LessonTest, AMissingTemplateEndsTheLesson) {
    Boot();
    Play("allow there is no template");
    ExpectError("there is no template");
    Enter(Tutorials::HEART);
    // The name is replaced with the level already loaded but the character intro still running,
    // before the lesson asks for its template.
    Teacher().heartTutorial = "Nothing";
    Play("wait 15");
    ExpectFreePlay();
}

}  // namespace
}  // namespace glint
