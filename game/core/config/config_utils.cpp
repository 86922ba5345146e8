/*
 * Turns the top-level keys of the configuration document into typed values, lists and tables.
 * Apart from GetTestAB, each getter hands its key and a small reader to a helper: ReadValue takes
 * a finished value back from the reader, ReadKey lets the reader fill a value in place, and
 * ReadTable builds one value per named entry. Readers report bad data by throwing, and the helpers
 * turn that into the fallback or the entries read so far. No state is kept between calls.
 */
#include "core/config/config_utils.h"

#include <cmath>
#include <limits>

#include "core/config/config_reading.h"
#include "core/helpers/strings.h"

namespace glint::ConfigUtils {

using namespace JsonValues;
using enum PowerUpType;

namespace {

// Pairs each key of "defaults" with the field it sets, through a pointer to member. A new amount
// needs a field in StartingAmounts and a row here; without the row, its key is ignored.
constexpr std::pair<const char*, int StartingAmounts::*> STARTING_AMOUNT_KEYS[] = {
    {"coins", &StartingAmounts::DefaultCoins},
    {"lives", &StartingAmounts::DefaultLives},
    {"keys", &StartingAmounts::DefaultKeys},
    {"flurriksPowerUps", &StartingAmounts::DefaultFlurriksPowerUps},
    {"superAimPowerUps", &StartingAmounts::DefaultSuperAimPowerUps},
    {"sunBlastPowerUps", &StartingAmounts::DefaultSunBlastPowerUps},
    {"boostersPackPowerUps", &StartingAmounts::DefaultBoostersPackPowerUps},
    {"undoPowerUps", &StartingAmounts::DefaultUndoPowerUps},
    {"fireballPowerUps", &StartingAmounts::DefaultFireballPowerUps},
    {"growingBallPreLevelPowerUps", &StartingAmounts::DefaultGrowingBallPreLevelPowerUps},
    {"doubleBallPreLevelPowerUps", &StartingAmounts::DefaultDoubleBallPreLevelPowerUps},
    {"fireballPreLevelPowerUps", &StartingAmounts::DefaultFireballPreLevelPowerUps},
};

/// Accepts anything that can stand for a number; halves round to even.
int LenientInt(const Json& value) {
    if (value.is_null()) return 0;
    if (value.is_boolean()) return Bool(value);
    if (value.is_number()) {
        // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested on
        // the double before the cast, because casting a value that int cannot hold is undefined;
        // 3000000000 fails the test and reaches the throw below.
        const double rounded = std::nearbyint(value.get<double>());
        if (rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())
            return static_cast<int>(rounded);
    } else if (const auto number = Strings::ParseInt(String(value))) {
        return *number;
    }
    throw Error(Write(value) + " is not a 32-bit number");
}

std::vector<PowerUpType> PowerUpsAmong(const Json& names, std::initializer_list<PowerUpType> allowed) {
    std::vector<PowerUpType> powerUps;
    for (const Json& name : List(names)) {
        // Unknown names and power-ups outside the allowed set are dropped without an error, while
        // order and duplicates stay as listed.
        const auto powerUp = EnumFromName<PowerUpType>(TextForm(name));
        if (powerUp && std::ranges::count(allowed, *powerUp)) powerUps.push_back(*powerUp);
    }
    return powerUps;
}

std::optional<std::string> ReadVersion(const Json& config, const char* key) {
    return ReadValue<std::optional<std::string>>(config, key, "0", Text);
}

// Both counts become floats before the division, since 5 / 20 on integers would give 0 instead of
// 0.25.
float Share(int combinations, int total) { return static_cast<float>(combinations) / static_cast<float>(total); }

}  // namespace

std::vector<PowerUpType> DefaultPowerUps() { return {SUPER_AIM, FIREBALL, BOOSTERS_PACK}; }

std::vector<PowerUpType> DefaultPreLevelPowerUps() {
    return {FLURRIKS, GROWING_BALL_PRE_LEVEL, FIREBALL_PRE_LEVEL, DOUBLE_BALL_PRE_LEVEL};
}

StartingAmounts GetDefaults(const Json& config) {
    return ReadKey(config, "defaults", StartingAmounts{}, [](const Json& object, StartingAmounts& amounts) {
        // Only the keys present overwrite an amount: {"coins": 250} gives 250 coins and leaves the
        // lives at 5. Unknown keys match no row and are passed over.
        for (const auto& [name, value] : Object(object))
            for (const auto& [key, amount] : STARTING_AMOUNT_KEYS)
                if (name == key) amounts.*amount = Int(value);
    });
}

bool GetForceNetworkToSpendCoins(const Json& config) {
    return ReadValue(config, "forceNetworkToSpendCoins", true, Bool);
}
bool GetFlurriks(const Json& config) { return ReadValue(config, "flurriks", true, Bool); }
bool GetVerticalControl(const Json& config) { return ReadValue(config, "verticalControl", true, Bool); }
int GetMaxFTUELevel(const Json& config) { return ReadValue(config, "maxFTUELevel", -1, Int); }
int GetRateCoinsReward(const Json& config) { return ReadValue(config, "rateCoinsReward", 0, Int); }
std::optional<std::string> GetLocalizationVersion(const Json& config) {
    return ReadVersion(config, "localizationVersion");
}
std::optional<std::string> GetLevelsVersion(const Json& config) { return ReadVersion(config, "levelsVersion"); }

std::vector<int> GetRatePopoverLevels(const Json& config) {
    return ReadKey(config, "ratePopoverLevels", std::vector<int>{}, [](const Json& list, auto& levels) {
        // LenientInt also takes fractions and numbers written as text, so [5, "10", 12.5] gives 5,
        // 10 and 12.
        for (const Json& level : List(list)) levels.push_back(LenientInt(level));
    });
}

std::optional<std::string> GetTestAB(const Json& config) {
    if (!config.contains("testAB")) return "";
    return Text(Member(config, "testAB"));
}

NamedTable<std::string> GetResources(const Json& config) {
    return ReadTable<std::string>(config, "resources",
                                  [](const std::string&, const Json& bundle) { return Text(bundle).value_or(""); });
}

UndoConfig GetUndoConfiguration(const Json& config) {
    return ReadKey(config, "undo", UndoConfig{}, [](const Json& object, UndoConfig& undo) {
        undo.surfacingTimes = IntMember(object, "surfacingTimes");
        undo.afterExtraBalls = Bool(Member(object, "afterExtraBalls"));
        undo.conditions = StrictText(Member(object, "conditions"));
    });
}

std::vector<PowerUpType> GetPowerUpsAvailable(const Json& config) {
    // The reader returns a whole list, so an error halfway cannot leave part of it behind. A list
    // whose names are all unknown gives an empty result, not the default.
    return ReadValue(config, "powerups", DefaultPowerUps(), [](const Json& names) {
        return PowerUpsAmong(names, {SUPER_AIM, SUN_BLAST, BOOSTERS_PACK, FIREBALL});
    });
}

std::vector<PowerUpType> GetPreLevelPowerUpsAvailable(const Json& config) {
    return ReadValue(config, "preLevelPowerups", DefaultPreLevelPowerUps(), [](const Json& names) {
        return PowerUpsAmong(names,
                             {SUPER_AIM, FLURRIKS, FIREBALL_PRE_LEVEL, GROWING_BALL_PRE_LEVEL, DOUBLE_BALL_PRE_LEVEL});
    });
}

NamedTable<std::vector<BallType>> GetContinuesBoosters(const Json& config) {
    return ReadKey(config, "continuesBoosters", NamedTable<std::vector<BallType>>{},
                   [](const Json& object, auto& packs) {
                       for (const auto& [id, names] : Object(object)) {
                           // The entry is created before its names are read, so a pack with an
                           // empty list still appears. Names are not filtered as in PowerUpsAmong:
                           // each goes through EnumMember.
                           auto& balls = packs[id];
                           for (const Json& name : List(names)) balls.push_back(EnumMember<BallType>(String(name)));
                       }
                   });
}

NamedTable<Treasure> GetTreasures(const Json& config) {
    return ReadTable<Treasure>(config, "treasures", [](const std::string& id, const Json& object) {
        Treasure treasure{
            id, IntMember(object, "branch"), IntMember(object, "level"), OptionalStrictText(object, "message"), {}};
        for (const auto& [name, quantity] : Object(Member(object, "elements")))
            treasure.elements.push_back({name, Int(quantity)});
        return treasure;
    });
}

NamedTable<Roadblock> GetRoadblocks(const Json& config) {
    return ReadKey(config, "roadblocks", NamedTable<Roadblock>{}, [](const Json& list, auto& roadblocks) {
        for (const Json& object : List(list)) {
            const Json* id = Find(object, "roadblock_id");
            // An entry that lacks one of the three keys is skipped, and the rest of the list is
            // still read.
            if (!id || !object.contains("level") || !object.contains("hours")) continue;
            const Roadblock roadblock{TextForm(*id), IntMember(object, "level"), IntMember(object, "hours")};
            // The record is complete before the table is touched; a repeated id replaces the
            // earlier roadblock.
            roadblocks[roadblock.id] = roadblock;
        }
    });
}

bool GetWheelConfig(const Json& config, WheelConfig& wheel) {
    // Resetting first means a missing key leaves the defaults, not the caller's old values. The
    // reader then writes straight into wheel, so after a false result some fields may already hold
    // configured values.
    wheel = {};
    return ReadValue(config, "wheelConfig", false, [&](const Json& object) {
        wheel.active = Bool(Member(object, "active"));
        wheel.spinWaitTime = IntMember(object, "spinWaitTime");
        wheel.watchVideoAds = Bool(Member(object, "watchVideoAds"));
        return true;
    });
}

NamedTable<WheelTier> GetWheelTiers(const Json& config) {
    return ReadTable<WheelTier>(config, "wheelTiers", [](const std::string& name, const Json& object) {
        const int total = IntMember(object, "totalCombinations");
        WheelTier tier{name, {}};
        // Each pair holds a number of keys and a count of combinations: with a total of 20, [3, 5]
        // gives 3 keys a chance of 0.25.
        for (const Json& pair : List(Member(object, "chances")))
            tier.Chances.push_back({Int(Item(pair, 0)), Share(Int(Item(pair, 1)), total)});
        return tier;
    });
}

NamedTable<WheelChest> GetWheelChests(const Json& config) {
    return ReadTable<WheelChest>(config, "wheelChests", [](const std::string&, const Json& object) {
        WheelChest chest{IntMember(object, "keysCost"), {}};
        const int total = IntMember(object, "totalCombinations");
        // A prize's "chance" is also a count of combinations, so 3 with a total of 12 is stored as
        // 0.25.
        for (const Json& prize : List(Member(object, "elems")))
            chest.Elems.push_back(
                {TextMember(prize, "elem"), Share(IntMember(prize, "chance"), total), IntMember(prize, "quantity")});
        return chest;
    });
}

}  // namespace glint::ConfigUtils
