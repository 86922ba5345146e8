/// The records that the configuration document fills for the map, the levels and the prize wheel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/containers/ordered_map.h"

namespace glint {

/// What a new player owns.
struct StartingAmounts {
    int DefaultCoins = 100;
    int DefaultLives = 5;
    int DefaultKeys = 0;
    int DefaultFlurriksPowerUps = 3;
    int DefaultSuperAimPowerUps = 3;
    int DefaultSunBlastPowerUps = 3;
    int DefaultBoostersPackPowerUps = 3;
    int DefaultUndoPowerUps = 3;
    int DefaultFireballPowerUps = 3;
    int DefaultGrowingBallPreLevelPowerUps = 1;
    int DefaultDoubleBallPreLevelPowerUps = 1;
    int DefaultFireballPreLevelPowerUps = 1;

    bool operator==(const StartingAmounts&) const = default;
};

struct TreasureElement {
    /// A name that `VelmoraUser::IncreaseProperty` knows.
    std::string name;
    int quantity = 0;

    bool operator==(const TreasureElement&) const = default;
};

/// A chest on the map.
struct Treasure {
    std::string id;
    int branch = 0;
    int level = 0;
    std::string message;
    std::vector<TreasureElement> elements;

    /// The element names joined by commas.
    std::string ToString() const;
    std::string QuantitiesToString() const;
    /// -1 when the chest holds no coins.
    int GetCoins() const;

    bool operator==(const Treasure&) const = default;
};

/// A gate on the map that opens after some hours.
struct Roadblock {
    std::string id;
    int level = 0;
    int hours = 0;

    bool operator==(const Roadblock&) const = default;
};

struct UndoConfig {
    /// How often the offer may appear in one level; -1 is without limit.
    int surfacingTimes = 0;
    bool afterExtraBalls = false;
    std::optional<std::string> conditions;

    bool operator==(const UndoConfig&) const = default;
};

struct WheelConfig {
    bool active = true;
    /// Seconds between free spins.
    int spinWaitTime = 36000;
    bool watchVideoAds = false;

    bool operator==(const WheelConfig&) const = default;
};

struct WheelTierChance {
    int NumKeys = 0;
    float Chance = 0;

    bool operator==(const WheelTierChance&) const = default;
};

struct WheelTier {
    std::string Tier;
    std::vector<WheelTierChance> Chances;

    /// From the fewest keys to the most.
    std::vector<WheelTierChance> ChancesOrdered() const;

    bool operator==(const WheelTier&) const = default;
};

struct WheelChestElem {
    std::string Elem;
    float Chance = 0;
    int Quantity = 0;

    bool operator==(const WheelChestElem&) const = default;
};

struct WheelChest {
    int KeysCost = 0;
    std::vector<WheelChestElem> Elems;

    bool operator==(const WheelChest&) const = default;
};

/// The configuration's tables go by name, in document order.
template <class Value>
using NamedTable = OrderedMap<std::string, Value>;

}  // namespace glint
