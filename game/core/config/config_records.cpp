#include "core/config/config_records.h"

#include <fmt/ranges.h>
#include <ranges>

namespace glint {

std::string Treasure::ToString() const {
    return fmt::format("{}", fmt::join(elements | std::views::transform(&TreasureElement::name), ","));
}

std::string Treasure::QuantitiesToString() const {
    return fmt::format("{}", fmt::join(elements | std::views::transform(&TreasureElement::quantity), ","));
}

int Treasure::GetCoins() const {
    const auto coins = std::ranges::find(elements, "Coins", &TreasureElement::name);
    return coins == elements.end() ? -1 : coins->quantity;
}

std::vector<WheelTierChance> WheelTier::ChancesOrdered() const {
    auto ordered = Chances;
    std::ranges::stable_sort(ordered, {}, &WheelTierChance::NumKeys);
    return ordered;
}

}  // namespace glint
