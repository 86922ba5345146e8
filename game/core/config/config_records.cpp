/*
 * Turns treasure and wheel tier records into comma lists, a coin amount and sorted chances,
 * without changing the records themselves.
 */
#include "core/config/config_records.h"

#include <fmt/ranges.h>

namespace glint {

std::string Treasure::ToString() const {
    std::vector<std::string> names;
    for (const TreasureElement& element : elements) names.push_back(element.name);
    return fmt::format("{}", fmt::join(names, ","));
}

std::string Treasure::QuantitiesToString() const {
    std::vector<int> quantities;
    for (const TreasureElement& element : elements) quantities.push_back(element.quantity);
    return fmt::format("{}", fmt::join(quantities, ","));
}

int Treasure::GetCoins() const {
    // Only the first element named exactly "Coins" counts, so a listed quantity of 0 gives 0, not
    // -1.
    const auto coins = std::ranges::find(elements, "Coins", &TreasureElement::name);
    return coins == elements.end() ? -1 : coins->quantity;
}

std::vector<WheelTierChance> WheelTier::ChancesOrdered() const {
    auto ordered = Chances;
    // Entries with equal key counts keep their order from Chances.
    std::ranges::stable_sort(ordered, {}, &WheelTierChance::NumKeys);
    return ordered;
}

}  // namespace glint
