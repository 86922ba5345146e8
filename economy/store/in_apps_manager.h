/// The store: what things cost in coins, and paying for them.
#pragma once

#include <functional>
#include <string>

#include "core/kinds.h"
#include "core/singleton.h"

namespace glint {

class InAppsManager final : public Singleton<InAppsManager> {
public:
    /// The store that the next purchase reports, such as "in_game_store".
    static std::string& context();

    /// With `checkDeal`, the price of the item's deal if it has one.
    int GetVirtualInAppPrice(const std::string& itemId, bool checkDeal) const;
    /// "True" for an item without a deal.
    std::string GetVirtualInAppOfferCondition(const std::string& itemId) const;
    /// Grants coins, or power-ups of that type, and saves.
    void GetBonusPrize(int quantity);
    void GetBonusPrize(int quantity, PowerUpType type);
    /// A player with too few coins is told so, and neither action runs.
    void BuyWithVirtualCoin(const std::string& itemId, const std::function<void(const std::string&)>& done,
                            const std::function<void()>& failed, bool save, bool checkDeal);
};

}  // namespace glint
