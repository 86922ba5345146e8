/*
 * Checks when the wheel may be spun, what it and its chests pay, and that the shipped tables are
 * sound. Waiting is simulated by moving the player's stored wheel time back from Now(), not by
 * changing the clock. The draw functions take their random number as an argument, so their limits
 * are tested exactly, while the shipped tables are tested with many random draws and by expected
 * value.
 */
#include "economy/wheel/wheel_manager.h"

#include <map>

#include "engine/math/random.h"
#include "tests/support/services_test.h"

namespace glint {
namespace {

constexpr int HOUR = 3600;

class WheelManagerTest : public ServicesTest {
protected:
    static int Now() { return AppConfig::Instance()->TotalSecondsFromBaseDate(); }

    Ref<WheelManager> wheel = WheelManager::Instance();
    VelmoraUser& player = SaveManager::User();
};

TEST_F(WheelManagerTest, SpinsComeDueOnTheSecondAndDoNotAccumulate) {
    EXPECT_TRUE(wheel->SpinAvailable());
    for (const auto& [left, text] : {std::pair{3725, "1h 2m 5s"}, {3600, "1h 0s"}, {1, "1s"}}) {
        // Sets the last spin so that `left` seconds remain. Zero minutes are left out of the text
        // but zero seconds are not: 3600 gives 1h 0s.
        player.SetWheelTime(Now() - wheel->SpinWaitTime + left);
        EXPECT_EQ(wheel->SecondsForNextSpinFormatted(), text);
        EXPECT_EQ(wheel->Spin(), 0);
    }
    player.SetWheelTime(Now() - wheel->SpinWaitTime);
    EXPECT_EQ(wheel->SpinsAvailable(), 1);

    // Five waiting periods still give one spin, so the second call returns 0.
    player.SetWheelTime(Now() - 5 * wheel->SpinWaitTime);
    EXPECT_GT(wheel->Spin(), 0);
    EXPECT_EQ(wheel->Spin(), 0);
}

TEST_F(WheelManagerTest, RecentSpinsChooseTheTier) {
    wheel->WheelTiers["Tier2"].Tier = "Tier2";
    // Each GetWheelTier call also records a spin. The entry of 40 hours ago and the unreadable one
    // are dropped, which leaves one recent spin and so Tier1; the next call finds two, and a third
    // stays at Tier2.
    player.SetStringUserPref("WheelSpins",
                             fmt::format(R"(["{}", "junk", "{}"])", Now() - 40 * HOUR, Now() - 20 * HOUR));
    EXPECT_EQ(wheel->GetWheelTier().Tier, "Tier1");
    EXPECT_EQ(player.GetStringUserPref("WheelSpins"), fmt::format(R"(["{}","{}"])", Now() - 20 * HOUR, Now()));
    EXPECT_EQ(wheel->GetWheelTier().Tier, "Tier2");
    EXPECT_EQ(wheel->GetWheelTier().Tier, "Tier2");

    player.SetStringUserPref("WheelSpins", "not a list");
    EXPECT_EQ(wheel->GetWheelTier().Tier, "Tier0");
}

TEST_F(WheelManagerTest, DrawsAtTheEdgesOfTheirChances) {
    // Chances are added up in order: up to and including 0.5 gives 2 keys, up to 0.75 gives 5, and
    // beyond that nothing.
    const WheelTier tier{"", {{2, 0.5f}, {5, 0.25f}}};
    EXPECT_EQ(WheelManager::DrawKeys(tier, 0.5f), 2);
    EXPECT_EQ(WheelManager::DrawKeys(tier, 0.5001f), 5);
    EXPECT_EQ(WheelManager::DrawKeys(tier, 0.8f), 0);

    const WheelChestElem creatures{"FlurriksPowerUps", 0.25f, 1}, coins{"Coins", 0.75f, 7};
    const WheelChest chest{1, {creatures, coins}};
    // Here the upper limit is excluded, so 0.25 already gives coins. With false the creatures
    // cannot come out: the chest's own coins take their place, or 20 coins if it has none.
    EXPECT_EQ(WheelManager::DrawPrize(chest, 0.1f, true), creatures);
    EXPECT_EQ(WheelManager::DrawPrize(chest, 0.25f, true), coins);
    EXPECT_EQ(WheelManager::DrawPrize(chest, 1, true), std::nullopt);
    EXPECT_EQ(WheelManager::DrawPrize(chest, 0.1f, false), coins);
    EXPECT_EQ(WheelManager::DrawPrize(chest, 1, false), coins);
    EXPECT_EQ(WheelManager::DrawPrize({1, {creatures}}, 0.1f, false), (WheelChestElem{"Coins", 0, 20}));
}

TEST_F(WheelManagerTest, TheShippedTablesPayOutAsOftenAsTheySay) {
    constexpr int DRAWS = 100'000;
    // For a chance of one half the standard deviation over this many draws is about 0.0016, so the
    // tolerance is some three of them.
    constexpr double TOLERANCE = 0.005;
    for (const auto& [name, tier] : wheel->WheelTiers) {
        std::map<int, double> share;
        for (int i = 0; i < DRAWS; ++i) share[WheelManager::DrawKeys(tier, Random::Value())] += 1.0 / DRAWS;
        EXPECT_FALSE(share.contains(0)) << name;
        for (const WheelTierChance& chance : tier.Chances) {
            EXPECT_NEAR(share[chance.NumKeys], chance.Chance, TOLERANCE) << name;
            EXPECT_EQ(
                std::ranges::count(wheel->WheelTiers.at("Tier1").Chances, chance.NumKeys, &WheelTierChance::NumKeys), 1)
                << "The wheel has no section for " << chance.NumKeys;
        }
    }
    for (const auto& [name, chest] : wheel->WheelChests) {
        std::map<std::string, double> share;
        for (int i = 0; i < DRAWS; ++i)
            share[WheelManager::DrawPrize(chest, Random::Value(), true).value_or(WheelChestElem()).Elem] += 1.0 / DRAWS;
        EXPECT_LT(share[""], TOLERANCE) << name;
        for (const WheelChestElem& prize : chest.Elems) {
            EXPECT_NEAR(share[prize.Elem], prize.Chance, TOLERANCE) << name;
            EXPECT_TRUE(player.IncreaseProperty(prize.Elem, 1, true)) << prize.Elem;
        }
    }
}

TEST_F(WheelManagerTest, BuyingSpinsCannotMintCoins) {
    // Multiplies the keys a spin yields on average by the coins the best chest yields per key. For
    // instance, a 10-key chest paying 100 coins half the time is worth 5 a key, so a tier
    // averaging 6 keys needs a spin price above 30.
    float bestCoinsPerKey = 0;
    for (const auto& [name, chest] : wheel->WheelChests) {
        float coins = 0;
        for (const WheelChestElem& prize : chest.Elems)
            coins += prize.Elem == "Coins" ? prize.Chance * prize.Quantity : 0;
        bestCoinsPerKey = std::max(bestCoinsPerKey, coins / chest.KeysCost);
    }
    for (const auto& [name, tier] : wheel->WheelTiers) {
        float keys = 0;
        for (const WheelTierChance& chance : tier.Chances) keys += chance.Chance * chance.NumKeys;
        EXPECT_LT(keys * bestCoinsPerKey, AppConfig::Instance()->VirtualInApps.at("wheelSpin")) << name;
    }
}

TEST_F(WheelManagerTest, AGoldChestThatStaysShutDoesNotFinishTheTutorial) {
    EXPECT_EQ(wheel->Spin(), 12) << "The least that is more than the gold chest costs";
    player.SetKeys(9);
    EXPECT_FALSE(wheel->OpenChest("gold"));
    EXPECT_EQ(player.Keys(), 9);
    EXPECT_FALSE(WheelManager::ChestTutorialDone());

    // Exactly the price is enough, and only a chest that really opens completes the tutorial.
    player.SetKeys(10);
    EXPECT_TRUE(wheel->OpenChest("gold"));
    EXPECT_EQ(player.Keys(), 0);
    EXPECT_TRUE(WheelManager::ChestTutorialDone());
}

}  // namespace
}  // namespace glint
