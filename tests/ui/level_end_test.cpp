/*
 * Brings a running level to its end and checks what follows: the count-up of a win with its stars,
 * the offer of more balls, and the loss with its new attempt. The helpers of LevelEndTest reach
 * such an end by broadcasting an event or by setting a score, and the tests then drive the dialogs
 * with Play scripts and compare the dialog, the coins and the cannon with what they expect.
 * EnterLevel has to come first, since the helpers read the controllers of the running level.
 * ScoreCount needs none of this and checks the arithmetic of the count alone.
 */
#include "core/config/app_config.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "play/events.h"
#include "play/scoring/score_manager.h"
#include "tests/ui/level_screen_test.h"
#include "ui/level_dialogs/level_popover_landscape.h"
#include "ui/screen/score_container.h"

namespace glint {
namespace {

class LevelEndTest : public LevelScreenTest {
protected:
    // Raises the offer by its event, so a test need not shoot the cannon empty first.
    void Offer() {
        Messenger::Broadcast(events::ShowMoreBallsPopUp);
        Play("wait 1");
    }
    // The score is the total with the bonus in it. Win(9000, 500) sets 8500 and then adds 500, so
    // the dialog can tell the two parts apart.
    void Win(int score, int bonus = 0) {
        GameController::instance->scoreManager->SetScore(score - bonus);
        GameController::instance->scoreManager->AddScore(bonus, true);
        GameUIController::Current()->ShowLevelFinished(true, 2, {});
    }
    // A star counts as lit when the image on its first child is live, so that child has to stay
    // the lit picture in the dialog.
    static int LitStars() {
        const auto dialog = UIController::Instance->levelPopover();
        int lit = 0;
        for (const auto& star : {dialog->star1, dialog->star2, dialog->star3}) {
            lit += star->Child(0)->Get<Image>()->IsLive();
        }
        return lit;
    }
    // Stars are numbered from zero: Threshold(1) is the score that lights the second star.
    static int Threshold(int star) { return Level::Instance()->SelectedLevel().scores[star]; }
    static int Coins() { return SaveManager::User().Coins(); }
};

// Each TEST_P of this fixture runs once for every quality level listed below and hands its own to
// EnterLevel.
class LevelEndAtQuality : public LevelEndTest, public ::testing::WithParamInterface<QualityLevel> {};
INSTANTIATE_TEST_SUITE_P(, LevelEndAtQuality,
                         ::testing::Values(QualityLevel::LOWEST, QualityLevel::LOW, QualityLevel::HIGH));

TEST(ScoreCount, GivesEachStarItsShareAndHurriesTheRest) {
    struct Case {
        int finalScore;
        float elapsed;
        int shown;
    };
    // For 16000 the surplus of 12000 is paced as 1608, so the third star is reached 0.7133 of the way through.
    for (const Case& test : {Case{4000, 0, 0},
                             {4000, 0.25f, 1000},
                             {4000, 0.75f, 3000},
                             {500, 0.5f, 250},
                             {16000, 0.7133f, 4000},
                             {16000, 0.8567f, 10000},
                             {16000, 1, 16000},
                             {0, 0.5f, 0}}) {
        // The first two thresholds are equal, so the span between them is empty and the count has
        // to pass it without a jump.
        const int shown = LevelPopoverLandscape::CalculateAdjustedScore(test.finalScore, {1000, 1000, 4000},
                                                                        Curve(Ease::Linear), test.elapsed, 1);
        // The tolerance absorbs the four-digit times. Past the third star one paced point stands
        // for 12000 / 1608, about 7.5 shown points, so 0.8567 gives 0.8567 * 5608 = 4804.4 paced
        // and about 10003 shown.
        EXPECT_NEAR(shown, test.shown, 3) << test.finalScore << " at " << test.elapsed;
    }
}

TEST_F(LevelEndTest, AScoreExactlyAtAThresholdLightsItsStarOnTheBarForGood) {
    EnterLevel();
    const Ref<ScoreContainer> bar = GameController::instance->scoreManager->scoreContainer;
    bar->SetScore(Threshold(1));
    Play("wait 0.5");
    // Seven lies far below the threshold, yet the second star has to stay active: the bar keeps a
    // star once lit and does not work it out again from the current score.
    bar->SetScore(7);
    Play("wait 0.5\nexpect texts 7");
    EXPECT_TRUE(bar->secondStarEnabled->IsActive());
    EXPECT_FALSE(bar->thirdStarEnabled->IsActive());
}

TEST_F(LevelEndTest, TheScoreBarCountsUpInAsLittleTimeAtTheIdleFrameRate) {
    EnterLevel();
    // The limit at the end is reckoned for this rate. At a time scale of 1 it is 0.0833 + 0.0333 =
    // 0.1167 seconds, so a count that took five whole frames of a thirtieth, 0.1667 seconds, would
    // fail.
    ASSERT_EQ(Time::TargetFrameRate(), 30);
    const Ref<ScoreContainer> bar = GameController::instance->scoreManager->scoreContainer;
    const double start = Time::PreciseNow();
    bar->SetScore(1234);
    // The cap of 30 frames keeps a count that never arrives from hanging the test; the time check
    // then fails instead.
    for (int frame = 0; frame < 30 && bar->scoreText->text != "1234"; ++frame) Game().Frame();
    // Five sixtieths of a second, and the frame on which that ends.
    EXPECT_LE(Time::PreciseNow() - start, 5 / 60.0 + Time::Scale() / 30.0 + 1e-6);
}

TEST_P(LevelEndAtQuality, AWinCountsUpToItsStarsAndLeavesOnceHoweverOftenAsked) {
    EnterLevel(GetParam());
    Win(Threshold(1), 500);
    Play(fmt::format("await buttons Continue\nwait 1\nexpect texts {}", Threshold(1)));
    EXPECT_EQ(LitStars(), 2);
    // Counting starts after the level itself has loaded, so the one arrival expected is the load
    // caused by leaving the dialog.
    const auto arrivals = Count("LevelLoaded");
    Play("click Retry\nkey escape\ntap 0.55 0.77\nwait 5\nexpect scene GameLandscape");
    EXPECT_EQ(*arrivals, 1);
}

TEST_F(LevelEndTest, TheBonusIsCountedOnFromTheScoreBeforeItAfterARestAndTheStarsFollowTheCount) {
    EnterLevel();
    // The earned score lies midway between the second and third thresholds, so two stars are lit
    // during the rest and the third has to wait for the bonus.
    const int bonus = 5000, earned = (Threshold(1) + Threshold(2)) / 2, score = earned + bonus;
    ASSERT_GT(score, Threshold(2)) << "the third star comes with the bonus";
    Win(score, bonus);
    const auto dialog = UIController::Instance->levelPopover().As<LevelPopoverLandscape>();
    int shown = 0, left = bonus;
    // Minus one means that the rest has not begun, and a rest of zero that it has not been
    // measured yet.
    double restStart = -1, rest = 0;
    for (int frame = 0; frame < 600 && dialog->mainScore->text != std::to_string(score); ++frame) {
        Game().Frame();
        // The text is empty until the count begins, and std::stoi throws on an empty string.
        if (dialog->mainScore->text.empty()) continue;
        const int now = std::stoi(dialog->mainScore->text);
        ASSERT_GE(now, shown) << "frame " << frame;
        shown = now;
        // The comparisons add up as zeros and ones, which gives the number of thresholds that the
        // shown score has reached in this very frame.
        ASSERT_EQ(LitStars(), (shown >= Threshold(0)) + (shown >= Threshold(1)) + (shown >= Threshold(2))) << shown;
        if (shown == earned && restStart < 0) restStart = Time::PreciseNow();
        // Measured on the first frame past the earned score; later frames leave it alone because
        // rest is no longer zero.
        if (shown > earned && rest == 0) rest = Time::PreciseNow() - restStart;
        if (shown <= earned) continue;
        const std::string plus = dialog->bonusScoreCounter->text;
        // Drops the sign in front of the number. An empty counter means that nothing of the bonus
        // is left.
        const int nowLeft = plus.empty() ? 0 : std::stoi(plus.substr(1));
        ASSERT_LE(nowLeft, left) << "the plus only shrinks";
        // The shown score and the plus add up to the final score in each frame: with 2000 of the
        // 5000 counted, the plus reads 3000.
        ASSERT_EQ(nowLeft, score - shown);
        left = nowLeft;
    }
    EXPECT_EQ(shown, score);
    EXPECT_EQ(LitStars(), 3);
    // It rests on the score before the bonus for a second, give or take the frames on either side.
    EXPECT_GE(rest, 1);
    EXPECT_LT(rest, 1.1);
}

TEST_P(LevelEndAtQuality, TheOfferChargesOnceAndGrowsDearer) {
    EnterLevel(GetParam());
    SaveManager::User().SetCoins(1000);
    const NamedTable<int>& prices = AppConfig::Instance()->VirtualInApps;
    Offer();
    const auto dialog = UIController::Instance->levelPopover().As<LevelPopoverLandscape>();
    // Calling the handlers directly puts two purchases and a refusal into one frame, before the
    // dialog can close. The first purchase has to win over the rest.
    dialog->BuyBallsButtonClicked();
    dialog->BuyBallsButtonClicked();
    dialog->CloseContinueButtonClicked();
    Play("key escape\nwait 3\nexpect no dialogs\nexpect lost false");
    EXPECT_FALSE(Dimmed());
    const int left = 1000 - *prices.Find("continueMoreBalls3_1");
    EXPECT_EQ(Coins(), left);
    EXPECT_EQ(GameController::instance->cannon->RemainingBalls(), 3);

    Offer();
    Play("drag 0.5 0.36 0.65 0.36 0.3\nwait 1\nclick Buy\nwait 3");
    // The drag moves the choice from three balls to one, and the key ends in 2 because this is the
    // second offer in the level.
    EXPECT_EQ(Coins(), left - *prices.Find("continueMoreBalls1_2"));
    // The three balls bought before were not shot, yet the cannon is expected to hold one ball,
    // not four.
    EXPECT_EQ(GameController::instance->cannon->RemainingBalls(), 1);
}

TEST_F(LevelEndTest, ADealShowsItsWholePercentOnlyWhileItsConditionHolds) {
    EnterLevel();
    const auto config = AppConfig::Instance();
    config->VirtualInApps["continueMoreBalls3_1"] = config->VirtualInApps["continueMoreBalls5_1"] = 100;
    // The condition on zero losses holds from the start and the one on nine does not. So three
    // balls cost 80 instead of 100, shown as 20%, while five balls stay at 100.
    config->VirtualInAppsOffers["continueMoreBalls3_1"] = {"", 80, "{numLoses>=0}"};
    config->VirtualInAppsOffers["continueMoreBalls5_1"] = {"", 70, "{numLoses>=9}"};
    // Exactly the reduced price: ending at zero coins proves that 80 was charged and that the full
    // price was not asked.
    SaveManager::User().SetCoins(80);
    Offer();
    Play("click Pack5\nwait 1\nexpect texts 100\nexpect no texts 70\nexpect no texts 20%");
    Play("click Pack3\nwait 1\nexpect texts 20%\nclick Buy");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(LevelEndTest, TheLastBallBringsTheOfferAndDecliningItANewAttempt) {
    EnterLevel();
    const Ref<Cannon> cannon = GameController::instance->cannon;
    cannon->pool->RemoveBalls(cannon->RemainingBalls() - 1);
    // One shot is not relied on to end the level, so the loop shoots until the offer darkens the
    // screen, thirty times at most.
    for (int tap = 0; tap < 30 && !Dimmed(); ++tap) Play("aim 20\ntap 0.5 0.9\nwait 3");
    Play("await buttons Buy\nwait 1\nkey escape\nkey escape\nawait buttons Continue");
    Play("expect texts Try again\nwait 1\nclick Continue\nuntil LevelLoaded\nexpect lost false");
}

TEST_F(LevelEndTest, TheBackKeyClosesTheLivesOfferOverALostLevelAndNothingElse) {
    EnterLevel();
    Offer();
    // The lives are taken away after the loss, so that Continue leads to the refill offer and not
    // to a new attempt.
    Play("key escape\nawait buttons Continue\nlives 0\nwait 1\nclick Continue\nawait buttons Refill\nwait 1");
    Play("key escape\nwait 2\nexpect dialogs LevelPopoverLandscape\nexpect no dialogs LivesPopover");
    Play("expect no dialogs SettingsPopoverLandscape\nexpect buttons Continue");
}

TEST_P(LevelEndAtQuality, BeingShortOfCoinsLosesTheLevel) {
    EnterLevel(GetParam());
    // One coin does not pay for any pack here. Buy must leave it untouched, and backing out then
    // ends in the loss, with no way back to the offer.
    SaveManager::User().SetCoins(1);
    Offer();
    Play("click Buy\nwait 1\nkey escape\nwait 2\nexpect lost true\nexpect buttons Continue\nexpect no buttons Buy");
    Play("expect texts Level 2");
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(LitStars(), 0);
}

}  // namespace
}  // namespace glint
