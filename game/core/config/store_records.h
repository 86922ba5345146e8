/// What the store sells, as the configuration document describes it.
#pragma once

#include <optional>
#include <string>

#include "core/helpers/date_text.h"

namespace glint {

/// "$1.99", "$2".
std::string FormatPrice(float price);

/// A time-limited discount on a store item.
struct InAppConfigOffer {
    std::string upText;
    std::string downText;
    /// The product id of the undiscounted item.
    std::string oldId;
    float oldPrice = 0;
    std::string oldFormattedPrice;
    DateTime initTime{};
    DateTime endTime{};

    /// Goes by the device's clock, not by the configuration clock.
    bool IsOfferActive() const;
};

/// A store item priced in real money.
struct InAppConfig {
    std::string id;
    std::string icon;
    int coins = 0;
    std::string freeCoins;
    float price = 0;
    std::string formattedPrice;
    bool isSpecialOffer = false;
    bool mostPopular = false;
    bool bestValue = false;
    bool notForChildren = false;
    /// In hours.
    int unlimitedLivesTime = 0;
    std::optional<InAppConfigOffer> offer;
    bool noConsumable = false;

    std::string ToString() const;
    /// Compares what is sold and for how much, not how it is shown.
    bool operator==(const InAppConfig& other) const;
};

struct PromoInAppConfig {
    std::string id;
    int coins = 0;
    std::string name;
    bool noConsumable = false;

    std::string ToString() const;
    bool operator==(const PromoInAppConfig& other) const;
};

/// A discounted coin price, offered while its business-rule condition holds.
struct VirtualInAppOffer {
    std::string id;
    int price = 0;
    std::string condition = "True";

    bool operator==(const VirtualInAppOffer&) const = default;
};

}  // namespace glint
