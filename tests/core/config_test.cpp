/*
 * Checks how configuration documents are read, which copy of them wins, and how conditions are
 * evaluated against the player. Small functions turn the result of each ConfigUtils getter into
 * one line of text, so that a table of documents can be compared with expected strings and warning
 * counts. The later tests go through AppConfig, whose result depends on stored preferences, the
 * calendar and files in the assets and the data folder. The last test sets up a player and puts
 * conditions to BusinessRules.
 */
#include <fmt/ranges.h>

#include "core/config/app_config.h"
#include "core/config/config_comparison.h"
#include "core/config/config_utils.h"
#include "core/helpers/json_values.h"
#include "core/rules/business_rules.h"
#include "economy/wheel/wheel_manager.h"
#include "engine/host/preferences.h"
#include "engine/scene/enum_names.h"
#include "tests/support/services_test.h"

namespace glint {
namespace {

using namespace ConfigUtils;
using ConfigTest = EngineTest;

constexpr const char* WARNING = "[ConfigUtils] Error parsing JSON: ";

// Closes each item with a semicolon instead of separating them, so an empty list gives "" while a
// list with one empty item gives ";". Nested calls therefore end in two semicolons.
template <class Items, class Text>
std::string Join(const Items& items, Text text) {
    std::string joined;
    for (const auto& item : items) joined += fmt::format("{};", text(item));
    return joined;
}

// In the first case 4294967396 is 2 to the power of 32 plus 100, and it is read as 100 without a
// warning. In the second, lives of 4.5 stop the reading: the coins read before it are kept, and
// the keys after it stay at 0.
std::string Amounts(const Json& config) {
    const StartingAmounts amounts = GetDefaults(config);
    return fmt::format("{} {} {}", amounts.DefaultCoins, amounts.DefaultLives, amounts.DefaultKeys);
}
std::string Store(const Json& config) {
    return Join(GetInApps(config),
                [](auto& item) { return fmt::format("{} {} {}", item.id, item.formattedPrice, item.bestValue); });
}
// A bare number is a price with the condition "True", and a pair gives both. The pair without a
// condition ends the reading, so the entry after it is not reached.
std::string Deals(const Json& config) {
    return Join(GetVirtualInAppsOffers(config),
                [](auto& deal) { return fmt::format("{} {}", deal.second.price, deal.second.condition); });
}
// Offers with an empty id, the id "UserId" or no elements are passed over without a warning, and a
// bad offset becomes 00:00:00. A missing "elems" is an error and ends the list.
std::string Offers(const Json& config) { return Join(GetSpecialOffers(config), std::mem_fn(&SpecialOffer::ToString)); }
// Names are matched by case, so "fire" adds no second FIRE. The pack in which the reading fails
// keeps the balls read so far, whereas a store item or a wheel tier that fails is dropped whole.
std::string Continues(const Json& config) {
    return Join(GetContinuesBoosters(config),
                [](auto& pack) { return pack.first + ":" + Join(pack.second, EnumName<BallType>); });
}
// The ids 7 and "7" are the same key, and the later entry replaces the earlier one: level 21, not
// 20. An entry without an id is skipped silently.
std::string Gates(const Json& config) {
    return Join(GetRoadblocks(config), [](auto& gate) { return fmt::format("{} {}", gate.first, gate.second.level); });
}
// A chest without coins reports -1 rather than 0.
std::string Chests(const Json& config) {
    return Join(GetTreasures(config),
                [](auto& chest) { return fmt::format("{} {}", chest.second.ToString(), chest.second.GetCoins()); });
}
// Unlisted names and numbers are skipped and duplicates stay. An error here is the exception to
// keeping what was read: SUN_BLAST is discarded and a fixed list of three takes its place.
std::string PowerUps(const Json& config) { return Join(GetPowerUpsAvailable(config), EnumName<PowerUpType>); }
// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The text "7", true and null
// count as 7, 1 and 0, while 1e30 is too large for an integer and ends the list before the 9.
std::string RateLevels(const Json& config) { return Join(GetRatePopoverLevels(config), std::identity()); }
// A chance is the second number of its pair divided by totalCombinations: 1 / 4 = 0.25 and 3 / 4 =
// 0.75.
std::string Tiers(const Json& config) {
    return Join(GetWheelTiers(config),
                [](auto& tier) { return Join(tier.second.Chances, std::mem_fn(&WheelTierChance::Chance)); });
}
std::string Undo(const Json& config) {
    const UndoConfig undo = GetUndoConfiguration(config);
    return fmt::format("{} {} {}", undo.surfacingTimes, undo.afterExtraBalls, undo.conditions.value_or("none"));
}

TEST_F(ConfigTest, GettersKeepWhatTheyReadBeforeAnError) {
    const struct {
        std::string (*read)(const Json&);
        const char *document, *expected;
        int warnings;
    } cases[] = {
        {Amounts, R"({"defaults": {"coins": 4294967396, "other": "x", "keys": 2}})", "100 5 2", 0},
        {Amounts, R"({"defaults": {"coins": 250, "lives": 4.5, "keys": 2}})", "250 5 0", 1},
        {Store, R"({"inApps": {"Android": [
            {"id": "a", "icon": "i", "coins": 1, "price": 1.99, "unlimitedLivesTime": 0, "bestValue": false},
            {"id": "b", "icon": "i", "coins": 1, "price": 2, "unlimitedLivesTime": 0}]}})",
         "a $1.99 true;", 1},
        {Store, R"({"inApps": {"iOS": []}})", "", 1},
        {Deals, R"({"virtualInAppsPricesOffers": {"a": 30, "b": [20, "{payer}"], "c": [30], "d": 1}})",
         "30 True;20 {payer};", 1},
        {Offers, R"({"specialOffersData": {"Android": [
            {"id": "", "price": 1}, {"id": "UserId", "inapp": "p", "price": 1.0, "elems": {"Coins": 1}},
            {"id": "empty", "inapp": "p", "price": 1.0, "elems": {}},
            {"id": "a", "inapp": "p", "name": "n", "price": 2.5, "repetitions": 2, "offset": "bad", "elems": {"Lives": 2}},
            {"id": "b", "inapp": "p", "price": 1.0}]}})",
         "a 0 p n 2.5 $2.5 55 no_initTime infinite 0 00:00:00 00:00:00 no_conditions { Lives 2 };", 1},
        {Continues, R"({"continuesBoosters": {"a": [], "b": ["FIRE", "fire", "GUMMY"], "c": []}})", "a:;b:FIRE;;", 1},
        {Gates, R"({"roadblocks": [{"roadblock_id": 7, "level": 20, "hours": 24}, {"level": 30, "hours": 1},
                                   {"roadblock_id": "7", "level": 21, "hours": 1}]})",
         "7 21;", 0},
        {Chests, R"({"treasures": {"a": {"branch": 5, "level": 2, "elements": {"Lives": 1, "Coins": 9}},
                                   "b": {"branch": 5, "level": 3, "elements": {}}, "c": {}}})",
         "Lives,Coins 9; -1;", 1},
        {PowerUps, R"({"powerups": ["FIREBALL", "UNDO", 3, "FIREBALL"]})", "FIREBALL;FIREBALL;", 0},
        {PowerUps, R"({"powerups": ["SUN_BLAST", null]})", "SUPER_AIM;FIREBALL;BOOSTERS_PACK;", 1},
        {RateLevels, R"({"ratePopoverLevels": [1, 2.5, 3.5, "7", true, null, 1e30, 9]})", "1;2;4;7;1;0;", 1},
        {Tiers, R"({"wheelTiers": {"a": {"totalCombinations": 4, "chances": [[1, 1], [2, 3]]},
                                   "b": {"totalCombinations": 4, "chances": [[1, 1], [2]]}}})",
         "0.25;0.75;;", 1},
        {Undo, R"({"undo": {"surfacingTimes": -1, "afterExtraBalls": true, "conditions": 3}})", "-1 true none", 1},
        {Undo, "[]", "0 false none", 1},
    };
    for (const auto& [read, document, expected, warnings] : cases) {
        // The log grows from case to case, so only the difference belongs to this document.
        const int before = CountLogged(WARNING);
        EXPECT_EQ(read(JsonValues::Parse(document)), expected) << document;
        EXPECT_EQ(CountLogged(WARNING) - before, warnings) << document;
    }
}

TEST_F(ConfigTest, TheShippedDocumentIsCompleteAndABrokenOneStillLoads) {
    AppConfig::Instance()->LoadConfig();
    EXPECT_EQ(CountLogged(WARNING), 0);
    EXPECT_TRUE(WheelManager::Instance()->WheelChests.contains("gold"));

    WriteAsset("Config.json", "{ not a document");
    ExpectError("Config.json: parse error at line 1");
    bool called = false;
    AppConfig::Instance()->LoadConfig([&] { called = true; });
    EXPECT_TRUE(called);
    // The readers still run over the unreadable document, and their warnings add up to this
    // number, so a reader added or removed can change it. The chests found by the first load are
    // gone as well: old values do not survive a failed load.
    EXPECT_EQ(CountLogged(WARNING), 24);
    EXPECT_TRUE(WheelManager::Instance()->WheelChests.empty());
}

TEST_F(ConfigTest, AVouchedCacheBeatsTheSegmentsCopyWhichBeatsTheDefault) {
    Preferences::SetInt("ActualSegment", static_cast<int>(Segment::S3));
    // Loads afresh on each call, so each check below sees the files and preferences as they are at
    // that moment.
    const auto coins = [] {
        AppConfig::Instance()->LoadConfig();
        return AppConfig::Instance()->Defaults.DefaultCoins;
    };
    WriteAsset("Config.json", R"({"defaults": {"coins": 1}})");
    EXPECT_EQ(coins(), 1);
    EXPECT_EQ(CountLogged("[AppConfig] Segment: S3  00000003"), 1);
    WriteAsset("Config_S3.json", R"({"defaults": {"coins": 2}})");
    EXPECT_EQ(coins(), 2);
    // Valid JSON is not enough: a document that is not an object is refused.
    EXPECT_FALSE(AppConfig::Instance()->SaveConfig("[]"));
    EXPECT_TRUE(AppConfig::Instance()->SaveConfig(R"({"defaults": {"coins": 3}})"));
    // The version is written out here, so this line has to follow a change of the build version.
    EXPECT_TRUE(Files::Exists(settings.dataFolder + "/ConfigUpdated_1.7.1.dat_S3"));
    EXPECT_EQ(coins(), 3);
    // The cached file is still there, but its hash no longer matches. The load falls back to the
    // segment's copy with 2 coins, not to the default document with 1.
    Preferences::SetString("configHash", "forged");
    EXPECT_EQ(coins(), 2);
}

TEST_F(ConfigTest, TheClockRunsFromItsBaseDateAndOnlyALongPauseCountsAsAStart) {
    Calendar::Advance(1438387300 - SIMULATED_CALENDAR_START);  // To 2015-08-01 00:01:40.
    EXPECT_EQ(AppConfig::Instance()->TotalSecondsFromBaseDate(), 100);
    // A pause of 60 seconds is still the same start and 61 seconds make a new one. With the start
    // of the configuration itself, this gives 2 boots.
    for (const int seconds : {60, 61}) {
        runtime->SetPaused(true);
        Calendar::Advance(seconds);
        runtime->SetPaused(false);
    }
    EXPECT_EQ(Preferences::GetInt("boots"), 2);
}

TEST_F(ConfigTest, StoredValuesOutOfRangeCountAsMissing) {
    // Both values are set before AppConfig is first asked for, because it takes them over when it
    // is created.
    Preferences::SetInt("LastQualityBenchmark", 4);
    Preferences::SetInt("ActualSegment", 19);
    const auto config = AppConfig::Instance();
    EXPECT_EQ(config->Quality, QualityLevel::LOW);
    EXPECT_TRUE(config->SegmentChosen >= Segment::S0 && config->SegmentChosen <= Segment::SF);
}

TEST_F(ConfigTest, AShownOfferStaysOnSaleAfterLeavingTheConfiguration) {
    // Returns the store's product ids in order after parsing a document with these offers. The
    // doubled braces are literal ones for fmt; the offers are inserted as an argument, so theirs
    // stay single.
    const auto storeWith = [](const char* offers) {
        AppConfig::Instance()->ParseConfig(
            fmt::format(R"({{"specialOffers": true, "specialOffersData": {{"Android": [{}]}}}})", offers));
        return Join(AppConfig::Instance()->InApps, std::mem_fn(&InAppConfig::id));
    };
    storeWith(
        R"({"id": "old", "inapp": "pack0", "price": 0.99, "initTime": "2026-01-01 10:00:00", "duration": "1.02:00",
                  "elems": {"FireballPowerups": 2, "Coins": 5}})");
    const SpecialOffer running = AppConfig::Instance()->SpecialOffers.at(0);
    // The offer is stored under its own id, "old", which is why that key can be spoiled below.
    SpecialOffer::SaveCurrentSpecialOffer(running);
    EXPECT_EQ(SpecialOffer::LoadFromPlayerPrefs("old"), running);

    const char* others = R"({"id": "a", "inapp": "pack1", "price": 1.0, "elems": {"Coins": 1}},
                            {"id": "b", "inapp": "pack2", "price": 1.0, "elems": {"Coins": 1}})";
    // Each offer is placed ahead of those before it, so b precedes a, and the stored offer comes
    // first of all.
    EXPECT_EQ(storeWith(others), "pack0;pack2;pack1;");
    // A record that cannot be read takes the offer off sale, and both keys are removed, so the
    // next load does not meet it again.
    Preferences::SetString("old", "not-a-record");
    EXPECT_EQ(storeWith(others), "pack2;pack1;");
    EXPECT_FALSE(Preferences::HasKey("old") || Preferences::HasKey("CurrentSpecialOffer"));
}

TEST_F(ConfigTest, ComparisonGoesByMeaningAndMergesInPlace) {
    const std::string defaults = R"({"defaults":{"coins":100},"flurriks":true,"backendUrl":"a"})";
    // Other values for "defaults" and "backendUrl" do not count as a difference and are not
    // merged. A changed member keeps its position and a new one goes to the end. A false result
    // covers both a difference and a failure; the error text tells them apart.
    const struct {
        const char* overrides;
        bool same;
        std::string merged, error;
    } cases[] = {
        {R"({"defaults": {"lives": 5}, "backendUrl": "b"})", true, defaults, ""},
        {R"({"new": 1, "flurriks": false})", false,
         R"({"defaults":{"coins":100},"flurriks":false,"backendUrl":"a","new":1})", ""},
        {"{", false, "", "[ConfigEditor] Override JSON is empty."},
    };
    for (const auto& expected : cases) {
        // Both outputs start with old text, so the test notices if a call leaves one of them
        // unwritten, even where an empty string is expected.
        std::string merged = "stale", error = "stale";
        EXPECT_EQ(CompareConfigs(defaults, expected.overrides, merged, error), expected.same);
        EXPECT_EQ(merged, expected.merged);
        EXPECT_EQ(error, expected.error);
    }
}

using RulesTest = ServicesTest;

TEST_F(RulesTest, ConditionsAreEvaluatedAgainstThePlayer) {
    Preferences::SetInt("boots", 3);
    // One second short of an hour: "lifetime" counts whole minutes, and 3599 / 60 gives 59.
    Calendar::Advance(3599);
    SaveManager::User().SetScore(4, 100);
    // Spending 30 coins is what makes {spentCoins>29} true.
    SaveManager::User().SetCoins(SaveManager::User().Coins() - 30);
    const auto check = [](const std::string& text) {
        return BusinessRules::Instance()->CheckCondition(text, {{"numLoses", 2}});
    };

    // Case, outer spaces and a closing parenthesis too many are tolerated. {boots=3} is merely
    // false, so its negation holds, whereas {boots>x} or an unknown name in the next list fails
    // the whole condition, even behind an exclamation mark.
    for (const char* condition : {" tRUE ", "{boots>=3}", "{boots != 2}", "{bootsEver<+4}", "{lifetime==59}",
                                  "{currentLevel<=4}", "{spentCoins>29}", "{numLoses >= 2} && !{payer}",
                                  "{boots>3} || {boots>1}", "!True or True", "True)", "!{boots=3}", "!(False)"})
        EXPECT_TRUE(check(condition)) << condition;
    // With the usual precedence, "True or False and False" and "False and !False or True" would
    // both be true, so mixed conditions must not be read by C++ rules. Operators need spaces
    // around them, and 99999999999 exceeds a 32-bit int, which makes the comparison false although
    // 3 is smaller.
    for (const char* condition :
         {"", "{boots>3}", "{boots<3}", "{lifetime>=60}", "{boots>1}&&{boots>1}", "True or False and False", "(True",
          "False and !False or True", "True or )", "and True", "True and", "!{boots>x}", "!{boots>1", "!{unknown>1}",
          "{boots<99999999999}"})
        EXPECT_FALSE(check(condition)) << condition;
    // A million open parentheses must give false too, so the depth of nesting may not be left to
    // exhaust the stack.
    EXPECT_FALSE(check(std::string(1'000'000, '(')));
}

}  // namespace
}  // namespace glint
