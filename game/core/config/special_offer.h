/// A timed bundle sold through one store item, and its stored form. At most one offer is current on a device.
#pragma once

#include <optional>
#include <string>

#include "core/containers/ordered_map.h"
#include "core/helpers/date_text.h"

namespace glint {

/// `InfiniteLives` counts hours.
enum class SpecialOfferElements {
    Coins,
    Lives,
    InfiniteLives,
    SuperAimPowerUps,
    BoostersPackPowerUps,
    FlurriksPowerUps,
    FireballPowerups,
};

/// The name under which `VelmoraUser::IncreaseProperty` grants an element.
std::string GrantName(SpecialOfferElements element);

struct SpecialOffer {
    /// The stored preference that holds the current offer's id.
    static constexpr const char* CURRENT_KEY = "CurrentSpecialOffer";

    /// Also the key of its stored record.
    std::string id;
    /// The higher one wins.
    int priority = 0;
    /// The store item that sells it.
    std::string inapp;
    /// The translation key of its title.
    std::string name;
    float price = 0;
    std::string discount;
    std::optional<DateTime> initTime;
    /// Of one run; an offer without one never ends.
    std::optional<TimeSpan> duration;
    /// Further runs after the first, with `offset` between them.
    int repetitions = 0;
    std::optional<TimeSpan> offset;
    /// How long no other offer may follow.
    std::optional<TimeSpan> endOffset;
    std::string conditions;
    OrderedMap<SpecialOfferElements, int> elements;

    std::string formattedPrice() const;
    std::string ToString() const;
    bool operator==(const SpecialOffer&) const = default;

    /// False for an empty id, and for one whose record would overwrite another stored preference of the game.
    static bool IsUsableId(const std::string& id);

    void SaveToPlayerPrefs() const;
    /// None when there is no record. One that cannot be read is deleted together with the current offer.
    static std::optional<SpecialOffer> LoadFromPlayerPrefs(const std::string& idToLoad);

    /// The current offer of this run.
    static std::optional<SpecialOffer>& currentSpecialOffer();
    static void SaveCurrentSpecialOffer(const SpecialOffer& offer);
    static void DeleteCurrentSpecialOffer(const std::string& id);
};

}  // namespace glint
