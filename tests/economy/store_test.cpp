/*
 * Checks coins, lives, offers and daily rewards by playing scripted sessions and reading what the
 * player then has. Most tests call Enter first, because a patched configuration must be written
 * before the session starts. A test then changes the shared SaveManager user, acts through a
 * system, a dialog or a Play script, and compares the live user, the stored user or the texts on
 * screen. Time is moved with the script's clock command, in seconds.
 */
#include <nlohmann/json.hpp>

#include "core/config/app_config.h"
#include "core/player/save_manager.h"
#include "economy/coins/coin_labels.h"
#include "economy/coins/coins_popover.h"
#include "economy/coins/coins_shop_element.h"
#include "economy/daily/daily_reward.h"
#include "economy/lives/lives_popover.h"
#include "economy/lives/lives_system.h"
#include "economy/offers/special_offers.h"
#include "economy/offers/special_offers_popover.h"
#include "economy/store/in_apps_manager.h"
#include "engine/scene/resources.h"
#include "engine/widgets/label.h"
#include "tests/support/game_test.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

class StoreTest : public GameTest {
protected:
    /// Stands in a level, with the shipped configuration changed by `patch`.
    void Enter(const char* patch = "{}") {
        // The patch is merged key by key, so a new price joins the shipped ones, but an array is
        // replaced whole: a test that lists offers or packs competes with none of the shipped ones
        // in that array.
        auto config = nlohmann::ordered_json::parse(*Resources::Text("Config"));
        config.merge_patch(nlohmann::ordered_json::parse(patch));
        WriteAsset("Config.json", config.dump());
        Play("progress 1\nlevel 0 1\nuntil StartAnimationEnded");
    }

    // Reads the stored copy instead of the live SaveManager::User(), so an expectation on it also
    // fails when a change was made but not saved.
    static VelmoraUser Saved() { return *SaveManager::LoadLocalUser("Anonymous"); }
};

TEST_F(StoreTest, APurchaseChargesItsPriceOrItsDealAndAShortPurseIsRefused) {
    Enter(R"({"virtualInAppsPrices": {"tea": 60}, "virtualInAppsPricesOffers": {"tea": 25}})");
    struct Case {
        const char* item;
        bool deal;
        int coins, left;
    };
    // The deal price counts only when the deal is asked for: 60 - 60 leaves 0, 60 - 25 leaves 35.
    // The item in neither patched table costs 40, so 41 leaves 1. The short purse of 59 comes
    // last, and the message about it is awaited after the loop.
    for (const auto& [item, deal, coins, left] :
         {Case{"tea", false, 60, 0}, {"tea", true, 60, 35}, {"unlisted", true, 41, 1}, {"tea", false, 59, 59}}) {
        SaveManager::User().SetCoins(coins);
        SaveManager::Instance()->SaveUser();
        int deliveries = 0;
        InAppsManager::Instance()->BuyWithVirtualCoin(
            item, [&](const std::string&) { ++deliveries; }, [] { FAIL(); }, true, deal);
        EXPECT_EQ(Saved().Coins(), left) << item;
        EXPECT_EQ(deliveries, left < coins) << item;
    }
    Play("await texts You don't have enough coins.");
}

TEST_F(StoreTest, LivesComeBackOneAPeriodAndKeepThePartAlreadyWaited) {
    Enter();
    const Ref<LivesSystem> lives = LivesSystem::Instance();
    lives->LoseLive();
    EXPECT_EQ(lives->Lives(), 5);

    LivesSystem::HasInfiteLivesForever() = false;
    for (int i = 0; i < 7; ++i) lives->LoseLive();
    EXPECT_EQ(Saved().Lives(), 0);
    // A life takes 1800 seconds: 4500 is two whole periods and 900 seconds of the third, which
    // leaves 900 to wait. The tolerance covers the second the script waits.
    Play("clock 4500\nwait 1");
    EXPECT_EQ(Saved().Lives(), 2);
    EXPECT_NEAR(lives->GetTimer(), 900, 2);

    // Two grants of half an hour add up to one hour. While it runs, Lives() gives 5 and a loss is
    // free, although the count was 2 just before.
    lives->GiveInfiniteLives(0.5f);
    lives->GiveInfiniteLives(0.5f);
    lives->LoseLive();
    EXPECT_EQ(lives->Lives(), 5);
    EXPECT_EQ(lives->GetTimerString(), "01:00:00");
}

TEST_F(StoreTest, TheLivesDialogSurvivesAShortPurseAndRefillsOnce) {
    Enter(R"({"virtualInAppsPrices": {"refillLives": 40}})");
    SaveManager::User().SetLives(0);
    SaveManager::User().SetCoins(39);
    int refills = 0;
    UIController::Instance->livesPopover()->ShowLivesPopUp(
        true, [&] { ++refills; }, [] { FAIL(); });
    Play("wait 1\nexpect texts No lives left\nclick Refill\nwait 1\nkey escape\nwait 1");

    SaveManager::User().SetCoins(100);
    // The tap follows the click without a wait and must not charge a second time: 100 - 40 leaves
    // 60. After the restart the user's lives and coins must still be those of a single refill.
    Play("click Refill\ntap 0.5 0.75\nwait 1\nexpect no dialogs\nrestart\nuntil LevelLoaded");
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(SaveManager::User().Lives(), 5);
    EXPECT_EQ(SaveManager::User().Coins(), 60);
}

// The two highest priorities cannot win: one offer has run out and the other asks for boots>99. Of
// the two at priority 5, the earlier in the list is preferred while its window lasts; the last one
// has no window.
constexpr const char* OFFERS = R"({"specialOffers": true, "specialOffersData": {"Android": [
    {"id": "ended", "priority": 9, "inapp": "a", "price": 1.5, "initTime": "2026-01-01 00:00:00", "duration": "1", "repetitions": 2, "offset": "12:00", "elems": {"Coins": 1}},
    {"id": "barred", "priority": 8, "inapp": "b", "price": 1.5, "conditions": "{boots>99}", "elems": {"Coins": 1}},
    {"id": "first", "priority": 5, "inapp": "c", "price": 1.99, "initTime": "2026-01-05 00:00:00", "duration": "1", "endoffset": "06:00", "elems": {"Coins": 50, "FireballPowerups": 2}},
    {"id": "second", "priority": 5, "inapp": "d", "price": 1.5, "elems": {"Coins": 1}}]}})";

TEST_F(StoreTest, TheBestOpenOfferIsChosenKeptAndDroppedWhenItEnds) {
    Enter(OFFERS);
    // Starts from no current offer, whatever the way into the level has stored: once one is saved,
    // selection returns nothing, as expected below.
    SpecialOffers::ResetSpecialOffer();
    // Excluded ids match regardless of case, so FIRST rules out first.
    EXPECT_EQ(SpecialOffers::SelectSpecialOffer({"FIRST"})->id, "second");
    SpecialOffer::SaveCurrentSpecialOffer(*SpecialOffers::SelectSpecialOffer());
    EXPECT_FALSE(SpecialOffers::SelectSpecialOffer());

    Play("restart\nuntil LevelLoaded");
    EXPECT_EQ(SpecialOffers::LoadCurrent()->id, "first");
    EXPECT_TRUE(SpecialOffers::ContinueBeingValid(*SpecialOffers::LoadCurrent()));
    Play("clock 43200");
    EXPECT_FALSE(SpecialOffers::ContinueBeingValid(*SpecialOffers::LoadCurrent()));
}

TEST_F(StoreTest, TheMapStoresAnOfferSilentlyAndReplacesItWhenItEnds) {
    Enter(OFFERS);
    Play("progress 3\nawait buttons Play\nclick Play\nwait 8\nexpect no dialogs");
    EXPECT_EQ(SpecialOffers::LoadCurrent().value().id, "first");
    Play("clock 43200\nrestart\nawait buttons Play");
    EXPECT_EQ(SpecialOffers::LoadCurrent().value().id, "second");
}

TEST_F(StoreTest, ABoughtOfferIsGrantedSavedAndNeverOfferedAgain) {
    Enter(OFFERS);
    SpecialOffers::ResetSpecialOffer();
    SpecialOffer::SaveCurrentSpecialOffer(*SpecialOffers::SelectSpecialOffer());
    const VelmoraUser before = Saved();
    const auto dialog = Popover::InstantiatePopover("SpecialOfferPopover", "Popovers").As<SpecialOffersPopover>();
    dialog->Show();
    Play("wait 1\nexpect texts $1.99\nexpect texts 55% off\nexpect texts x2");

    dialog->PurchaseDone();
    EXPECT_EQ(Saved().Coins(), before.Coins() + 50);
    EXPECT_EQ(Saved().PowerUps(PowerUpType::FIREBALL), before.PowerUps(PowerUpType::FIREBALL) + 2);
    EXPECT_EQ(SpecialOffers::SelectSpecialOffer()->id, "second");
    EXPECT_TRUE(SpecialOffers::IsPaused());
    // One second more than six hours, by which time the pause that follows a purchase has ended.
    Play("clock 21601");
    EXPECT_FALSE(SpecialOffers::IsPaused());
}

TEST_F(StoreTest, TheCoinShopListsItsPacksAndSellsNothing) {
    Enter(R"({"inApps": {"Android": [
        {"id": "small", "icon": "icon1", "coins": 100, "freeCoins": "10 free", "price": 0.99, "unlimitedLivesTime": 0},
        {"id": "large", "icon": "odd", "coins": 900, "price": 4.99, "unlimitedLivesTime": 24, "bestValue": true}]}})");
    std::vector<bool> answers;
    UIController::Instance->coinsPopover()->ShowCoinsPopUp(true, [&](bool bought) { answers.push_back(bought); });
    Play("wait 1\nexpect texts 10 free\nexpect texts +24h\nexpect texts $4.99\nclick Buy\nclick Close\nwait 1");
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_EQ(SaveManager::User().Coins(), 100);
}

TEST_F(StoreTest, TheCoinLabelCountsUpButDropsAtOnce) {
    Enter();
    const auto label =
        Build(R"({"name": "Coins", "components": {"Label": {}, "CoinsLabel": {"coinsNumber": "."}}})")->Get<Label>();
    RunFrames();
    InAppsManager::Instance()->UpdateCoins(80);
    // About halfway through the count from 100 to 180. The loss that follows must show 180 - 170 =
    // 10 at once, with no frame run in between.
    RunFor(0.35f);
    EXPECT_NEAR(std::stoi(label->text), 140, 10);
    InAppsManager::Instance()->UpdateCoins(-170);
    EXPECT_EQ(label->text, "10");
}

TEST_F(StoreTest, APlainCoinTextLooksOnceASecond) {
    Enter();
    const auto label = Build(R"({"name": "Coins", "components": {"Label": {}, "SimpleCoin": {}}})")->Get<Label>();
    EXPECT_EQ(label->text, "100");
    RunFrames();
    InAppsManager::Instance()->UpdateCoins(80);
    // The text does not follow the change itself: it is still old after 0.5 s and new by 1.5 s.
    // Activating the object again refreshes it without a frame.
    RunFor(0.5f);
    EXPECT_EQ(label->text, "100");
    RunFor(1);
    EXPECT_EQ(label->text, "180");
    label->Object()->SetActive(false);
    InAppsManager::Instance()->UpdateCoins(-30);
    label->Object()->SetActive(true);
    EXPECT_EQ(label->text, "150");
}

TEST_F(StoreTest, TheDailyRewardsDialogWaitsInTheMapForAResultThatNothingSends) {
    Play("progress 1\nawait scene Castle_Zone_Water");
    const int today = static_cast<int>(
        std::chrono::duration_cast<std::chrono::days>(LocalClock::Now() - DailyRewardModel::baseDate).count());
    SaveManager::User().SetIntUserPref(DailyRewardModel::LAST_DAY_KEY, today - 1);
    SaveManager::Instance()->SaveLocalUser(false);
    Play("restart\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded\nwait 5");
    const Ref<DailyRewardController> controller = Scenes::FindFirst<DailyRewardController>();
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->successPanel);
    Play("expect no dialogs DailyRewardPopover");
    // The dialog stays away until this result is set. The overlay must be up at once, before
    // another frame runs.
    DailyRewardModel::Instance()->SetResult(DailyRewardModel::ResultCheck::Success);
    EXPECT_TRUE(Overlay::Instance()->IsShowed());
    Play(
        "wait 1\nexpect dialogs DailyRewardPopover\nexpect texts Daily reward\nclick Collect\nwait 1\nexpect no "
        "dialogs");
}

TEST_F(StoreTest, TheDailyCheckLeavesTheWheelAlone) {
    Enter();
    SaveManager::User().SetWheelTime(5000000);
    const Ref<DailyRewardModel> model = DailyRewardModel::Instance();
    const DateTime day101 = DailyRewardModel::baseDate + std::chrono::hours(101 * 24 + 23);
    EXPECT_TRUE(model->CheckDate(day101));
    model->UpdateValuesRewardSuccess();
    EXPECT_FALSE(model->CheckDate(day101));
    EXPECT_EQ(SaveManager::User().WheelTime(), 5000000);
}

TEST_F(StoreTest, TheMapChecksTheDayAsItOpens) {
    const auto today = [] {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::days>(LocalClock::Now() - DailyRewardModel::baseDate).count());
    };
    struct Case {
        int stored;
        bool controllerStays;
        int storedAfter;
    };
    Play("progress 1\nawait scene Castle_Zone_Water");
    const int now = today();
    // Yesterday leaves the reward due, so the controller stays and the stored day is not touched.
    // With today stored there is nothing to collect and the controller goes. A day 40 ahead is
    // pulled back to today, so the player need not wait for the calendar to catch up with it.
    for (const Case& c : {Case{now - 1, true, now - 1}, Case{now, false, now}, Case{now + 40, false, now}}) {
        SCOPED_TRACE(c.stored - now);
        SaveManager::User().SetIntUserPref(DailyRewardModel::LAST_DAY_KEY, c.stored);
        SaveManager::Instance()->SaveLocalUser(false);
        Play("restart\nawait scene Castle_Zone_Water\nwait 1");
        EXPECT_EQ(static_cast<bool>(Scenes::FindFirst<DailyRewardController>()), c.controllerStays);
        EXPECT_EQ(SaveManager::User().GetIntUserPref(DailyRewardModel::LAST_DAY_KEY), c.storedAfter);
    }
}

}  // namespace
}  // namespace glint
