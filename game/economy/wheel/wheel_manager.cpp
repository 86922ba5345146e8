/*
 * Turns elapsed time into spins, spins into keys, and keys into prizes. A spin is free once
 * SpinWaitTime has passed since the player's WheelTime; the number of recent spins picks a tier,
 * and a random value picks the keys from its chances. OpenChest spends keys and draws a prize in
 * much the same way. What must outlast a call is kept in the user record of SaveManager, so Spin
 * and OpenChest first make all their changes there, then save, then report to analytics, which
 * thus sees the new balances.
 */
#include "economy/wheel/wheel_manager.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/helpers/json_values.h"
#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "economy/events.h"
#include "economy/store/in_apps_manager.h"
#include "engine/math/random.h"
#include "engine/scene/type_builder.h"
#include "platform/social/facebook_manager.h"

namespace glint {
namespace {

// The two tutorial keys name values in the player's saved progress. Changing one would make
// players who have finished that step count as new to it.
constexpr const char* SPIN_TUTORIAL_KEY = "WheelSpinTutorial";
constexpr const char* CHEST_TUTORIAL_KEY = "WheelChestTutorial";
constexpr const char* RECENT_SPINS_KEY = "WheelSpins";
constexpr const char* CREATURES = "FlurriksPowerUps";
/// A time of the last spin that makes the next one due at once.
constexpr int LONG_AGO = 1;
/// For a chest that holds nothing but creatures in a game without them.
constexpr int CONSOLATION_COINS = 20;

std::int64_t Now() { return AppConfig::Instance()->TotalSecondsFromBaseDate(); }

/// Entries that cannot be read are dropped like old ones.
Json SpinsSince(std::int64_t windowStart) {
    const Json stored = JsonValues::Parse(SaveManager::User().GetStringUserPref(RECENT_SPINS_KEY, "[]"));
    Json kept = Json::array();
    for (const Json& entry : stored) {
        // Times are stored as text and parsed here, which is why GetWheelTier appends a string and
        // not a number.
        const auto time = Strings::ParseLong(JsonValues::Text(entry).value_or(""));
        if (time && *time >= windowStart) kept.push_back(entry);
    }
    return kept;
}

// Gives 0 when the selected index has no level.
int SelectedLevelIndex() {
    const LevelData* level = Level::Instance()->levelsData().ValueOr(Level::Instance()->selectedLevelIndex, nullptr);
    return level ? level->AnalyticsCodifiedIndex() : 0;
}

std::string PlayerId() { return VelmoraPindroFacebookManager::IsUserLogged() ? SaveManager::User().FBUserID : ""; }

void ReportAction(std::string_view action, std::string_view type, std::string_view message) {
    AnalyticsManager::Instance()->GameAction("wheel", action, type, message, SelectedLevelIndex(), "");
}

void ReportKeys(int amount, std::string_view item, std::string_view action) {
    AnalyticsManager::Instance()->InAppCurrencyAction(PlayerId(), static_cast<float>(amount), item, 1, "wheel", action,
                                                      static_cast<float>(SaveManager::User().Keys()), "none",
                                                      SelectedLevelIndex(), "keys");
}

void ReportPrize(const std::string& action, const std::string& chestKey, const WheelChestElem& prize) {
    ReportAction(action, fmt::format("{}_{}", prize.Elem, prize.Quantity), std::to_string(prize.Quantity));
    // Coins are a currency and get a second report with the new balance; other prizes get only the
    // action.
    if (prize.Elem != "Coins") return;
    AnalyticsManager::Instance()->InAppCurrencyAction(PlayerId(), static_cast<float>(prize.Quantity), action, 1, action,
                                                      "earn", static_cast<float>(SaveManager::User().Coins()), chestKey,
                                                      SelectedLevelIndex(), "coins");
}

}  // namespace

GLINT_COMPONENT(WheelManager);

bool WheelManager::SpinTutorialDone() { return SaveManager::User().GetIntProgressPref(SPIN_TUTORIAL_KEY) != 0; }

bool WheelManager::ChestTutorialDone() { return SaveManager::User().GetIntProgressPref(CHEST_TUTORIAL_KEY) != 0; }

int WheelManager::SpinsAvailable() const {
    // With a wait of 3600 seconds, 7500 seconds since the last spin make 2. A wait of 0 would
    // divide by zero and gives no free spins at all.
    return SpinWaitTime == 0 ? 0 : static_cast<int>((Now() - SaveManager::User().WheelTime()) / SpinWaitTime);
}

int WheelManager::SecondsForNextSpin() const {
    const std::int64_t left = SaveManager::User().WheelTime() - Now() + SpinWaitTime;
    // The upper limit covers a last spin that lies in the future, as after the clock was set back.
    // It is itself kept from going below 0, because std::clamp needs its limits in order.
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::max(SpinWaitTime, 0)));
}

std::string WheelManager::SecondsForNextSpinFormatted() {
    // The unit names are looked up on the first call and kept, since WheelButton asks for this
    // text every second.
    if (!std::exchange(timeLocalized, true)) {
        hourLocalized = Localization::Instance()->Get("hour_abbr") + " ";
        minuteLocalized = Localization::Instance()->Get("minute_abbr") + " ";
        secondLocalized = Localization::Instance()->Get("second_abbr");
    }
    const int seconds = SecondsForNextSpin();
    std::string text;
    // Hours and minutes are left out when they are 0, but seconds are not: 3600 gives "1h 0s" with
    // English units.
    if (const int hours = seconds / 3600) text += std::to_string(hours) + hourLocalized;
    if (const int minutes = seconds / 60 % 60) text += std::to_string(minutes) + minuteLocalized;
    return text + std::to_string(seconds % 60) + secondLocalized;
}

int WheelManager::Spin() {
    if (!SpinAvailable()) return 0;
    const WheelTier& tier = GetWheelTier();
    // Must be read before the tutorial flag is set below, as it chooses both the keys and the name
    // of the report.
    const bool tutorial = !SpinTutorialDone();
    const int keys = tutorial ? TutorialKeys(tier) : DrawKeys(tier, Random::Value());

    VelmoraUser& player = SaveManager::User();
    player.SetKeys(player.Keys() + keys);
    player.SetWheelTime(static_cast<int>(Now()));
    player.SetIntProgressPref(SPIN_TUTORIAL_KEY, 1);
    SaveManager::Instance()->SaveUser();

    ReportKeys(keys, "wheel_spin", "earn");
    ReportAction(tutorial ? "spin_tutorial" : "spin", tier.Tier, std::to_string(keys));
    return keys;
}

// The window is one waiting period for each tier. With 5 tiers and a wait of 3600 seconds, 2 spins
// in the last 18000 seconds give "Tier2", and 4 or more give "Tier4". The names must therefore run
// from "Tier0" without gaps. Calling this counts as a spin, so it is no plain getter, and the
// saving is left to Spin.
const WheelTier& WheelManager::GetWheelTier() {
    const std::int64_t tierCount = std::ssize(WheelTiers);
    Json spins = SpinsSince(Now() - tierCount * SpinWaitTime);
    const std::int64_t index = std::max<std::int64_t>(0, std::min<std::int64_t>(std::ssize(spins), tierCount - 1));
    const WheelTier& tier = WheelTiers.at(fmt::format("Tier{}", index));
    // Added after the tier is chosen, so the current spin raises only later ones.
    spins.push_back(std::to_string(Now()));
    SaveManager::User().SetStringUserPref(RECENT_SPINS_KEY, JsonValues::Write(spins));
    return tier;
}

// Takes the first count in the ordered list that is above the price, not equal to it: at a cost of
// 30, the counts 10, 30, 50 give 50. If none is above it, the result is 0.
int WheelManager::TutorialKeys(const WheelTier& tier) const {
    const int goldCost = WheelChests.at(GOLD).KeysCost;
    for (const WheelTierChance& chance : tier.ChancesOrdered()) {
        if (chance.NumKeys > goldCost) return chance.NumKeys;
    }
    return 0;
}

int WheelManager::DrawKeys(const WheelTier& tier, float value) {
    float sum = 0;
    for (const WheelTierChance& chance : tier.Chances) {
        sum += chance.Chance;
        if (value <= sum) return chance.NumKeys;
    }
    return 0;
}

// Buying only moves the last spin far into the past; the spin itself is still made through Spin.
// The grant is saved before the success callback runs, so that callback already finds a spin
// available.
void WheelManager::BuySpin(const Callback& success, const Callback& error) {
    const auto grant = [success](const std::string&) {
        SaveManager::User().SetWheelTime(LONG_AGO);
        SaveManager::Instance()->SaveUser();
        if (success) success();
    };
    InAppsManager::Instance()->BuyWithVirtualCoin(SPIN_ITEM, grant, error, /*save=*/false, /*checkDeal=*/true);
}

void WheelManager::WatchVideo(const Callback& callback) {
    const Callback reward = [callback] {
        SaveManager::User().SetWheelTime(LONG_AGO);
        ReportAction("watch_video", "", "");
        if (callback) callback();
    };
    Messenger::Broadcast(events::ShowVideo, std::string("WheelAttempt"), reward);
}

bool WheelManager::ChestCanBeOpened(const std::string& chestKey) const {
    return SaveManager::User().Keys() >= WheelChests.at(chestKey).KeysCost;
}

std::optional<WheelChestElem> WheelManager::OpenChest(const std::string& chestKey) {
    if (!ChestCanBeOpened(chestKey)) return std::nullopt;
    const WheelChest& chest = WheelChests.at(chestKey);
    // The prize is drawn before anything is changed, so an empty draw can return without undoing a
    // payment.
    const std::optional<WheelChestElem> prize = DrawPrize(chest, Random::Value(), AppConfig::Instance()->Flurriks);
    if (!prize) return std::nullopt;

    VelmoraUser& player = SaveManager::User();
    // Only a gold chest opened after the first spin completes the step. This has to be worked out
    // before the flag is set.
    const bool tutorial = chestKey == GOLD && SpinTutorialDone() && !ChestTutorialDone();
    if (tutorial) player.SetIntProgressPref(CHEST_TUTORIAL_KEY, 1);
    player.IncreaseProperty(prize->Elem, prize->Quantity, /*wheelBehavior=*/true);
    player.SetKeys(player.Keys() - chest.KeysCost);
    SaveManager::Instance()->SaveUser();

    ReportKeys(-chest.KeysCost, "wheel_open_chest", "use");
    ReportPrize(tutorial ? "openChest_tutorial" : "openChest_" + chestKey, chestKey, *prize);
    return prize;
}

// Chances are summed as in DrawKeys, but a forbidden prize still adds its share, which passes to
// the next allowed one. With 0.4 for creatures and then 0.6 for coins, a value of 0.2 wins the
// coins when creatures are off.
std::optional<WheelChestElem> WheelManager::DrawPrize(const WheelChest& chest, float value, bool withCreatures) {
    const auto allowed = [=](const WheelChestElem& prize) { return withCreatures || prize.Elem != CREATURES; };
    float sum = 0;
    for (const WheelChestElem& prize : chest.Elems) {
        sum += prize.Chance;
        if (value < sum && allowed(prize)) return prize;
    }
    if (withCreatures) return std::nullopt;
    // Reached without creatures when no allowed prize follows the drawn place in the list. The
    // first allowed prize of the chest stands in, and only a chest without one falls back to
    // coins.
    const auto substitute = std::ranges::find_if(chest.Elems, allowed);
    return substitute != chest.Elems.end() ? *substitute : WheelChestElem{"Coins", 0, CONSOLATION_COINS};
}

}  // namespace glint
