/// When a special offer runs, which one a player gets, and which have been bought.
#pragma once

#include <map>
#include <vector>

#include "core/config/special_offer.h"

namespace glint::SpecialOffers {

/// The stored date before which no new offer is chosen.
inline constexpr const char* PAUSE_KEY = "TimeWithoutSpecialOffers";

/// None for an offer that never ends. One with no start, fixed or remembered, begins afresh at every asking.
std::optional<DateTime> GetEndTime(const SpecialOffer& offer);
std::optional<DateTime> GetEndTimePlusOffset(const SpecialOffer& offer);
/// Remembers the present moment as the start of an offer that has no fixed one.
void SaveInitTimeFromServer(const SpecialOffer& offer);
/// It has not ended, and its conditions hold.
bool ContinueBeingValid(const SpecialOffer& offer);

/// The configured offer of the highest priority that is open to this player and outranks the current one.
std::optional<SpecialOffer> SelectSpecialOffer(const std::vector<std::string>& excludedArray = {});
/// The record that "CurrentSpecialOffer" names.
std::optional<SpecialOffer> LoadCurrent();
/// Forgets the current offer, as when the player changes.
void ResetSpecialOffer();

/// Offer ids by player id.
std::map<std::string, std::vector<std::string>> GetPurchasedSpecialOffers();
void SavePurchasedSpecialOffer(const SpecialOffer& offer);
/// A purchase has begun a pause that is not over. A date that cannot be read is no pause.
bool IsPaused();

}  // namespace glint::SpecialOffers
