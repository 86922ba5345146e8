/*
 * Gives the store's records their text forms, their equality and, for offers, the test whether one
 * is running.
 */
#include "core/config/store_records.h"

#include <fmt/format.h>
#include <tuple>

#include "core/helpers/strings.h"

namespace glint {

using Strings::BoolText;

std::string FormatPrice(float price) { return "$" + Strings::FloatText(price); }

bool InAppConfigOffer::IsOfferActive() const {
    const DateTime now = LocalClock::DeviceNow();
    // The start counts and the end does not: an offer from 10:00:00 to 11:00:00 runs at 10:00:00
    // and is over at 11:00:00. With equal times, as in a default-made offer, it is never active.
    return initTime <= now && now < endTime;
}

std::string InAppConfig::ToString() const {
    return fmt::format(
        "InAppConfig id: {} icon: {} coins: {} freeCoins: {} price: {} formattedPrice: {} isSpecialOffer: {} "
        "mostPopular: {} bestValue: {} notForChildren: {} unlimitedLivesTime: {} noConsumable: {}",
        id, icon, coins, freeCoins, price, formattedPrice, BoolText(isSpecialOffer), BoolText(mostPopular),
        BoolText(bestValue), BoolText(notForChildren), unlimitedLivesTime, BoolText(noConsumable));
}

bool InAppConfig::operator==(const InAppConfig& other) const {
    // The offer, unlimitedLivesTime and noConsumable stay out as well, so items that differ just
    // there are equal. The price must match exactly, without tolerance.
    return std::tie(id, coins, freeCoins, price, formattedPrice, isSpecialOffer) ==
           std::tie(other.id, other.coins, other.freeCoins, other.price, other.formattedPrice, other.isSpecialOffer);
}

std::string PromoInAppConfig::ToString() const {
    return fmt::format("PromoInAppConfig id: {} coins: {} name: {} noConsumable: {}", id, coins, name,
                       BoolText(noConsumable));
}

bool PromoInAppConfig::operator==(const PromoInAppConfig& other) const {
    return id == other.id && coins == other.coins && name == other.name;
}

}  // namespace glint
