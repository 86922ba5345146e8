/// The store: what things cost in coins, and paying for them.
#pragma once

#include <functional>
#include <string>

#include "core/kinds.h"
#include "core/singleton.h"

namespace glint {

class InAppsManager final : public Singleton<InAppsManager> {
public:
    using PurchaseDone = std::function<void(const std::string& itemId)>;
    using Callback = std::function<void()>;

    static constexpr const char* CONTINUE_NUM_BALLS = "3";

    /// The store that the next purchase reports, such as "in_game_store". It stays as it was last set.
    static std::string& context();

    /// With `checkDeal`, the price of the item's deal if it has one, whatever the deal's condition says.
    int GetVirtualInAppPrice(const std::string& itemId, bool checkDeal) const;
    /// "True" for an item without a deal.
    std::string GetVirtualInAppOfferCondition(const std::string& itemId) const;

    /// A player with too few coins is told so, and neither action runs.
    void BuyWithVirtualCoin(const std::string& itemId, const PurchaseDone& done, const Callback& failed, bool save,
                            bool checkDeal);
    /// Tries the last coin purchase again, for a player who has been to the coin shop.
    void CheckLastPurchaseWithVirtualCoin(bool userHasBoughtGold);

    void UpdateCoins(int difference);
    /// Grants coins, or power-ups of that type, and saves.
    void GetBonusPrize(int quantity);
    void GetBonusPrize(int quantity, PowerUpType type);

    /// No store for real money is attached, so none of the three callbacks ever runs. The first form gives whether
    /// the store list has the item; `oldOffer` names it by its undiscounted product.
    bool BuyWithRealMoney(const std::string& inAppBundle, const Callback& onSuccess, const Callback& onPending,
                          const Callback& onFail, bool oldOffer);
    void BuyWithRealMoney(int /*storeIndex*/, const Callback& /*onSuccess*/, const Callback& /*onPending*/,
                          const Callback& /*onFail*/, bool /*oldOffer*/) {}
    int PendingPayments() const;

private:
    /// False, with nothing done, when the coins do not cover it.
    bool PayForLastPurchase(bool save);

    std::string lastVirtualCoinInApp;
    PurchaseDone lastVirtualCoinInAppPurchaseDone;
    Callback lastVirtualCoinInAppPurchaseFailed;
    bool checkDealAfterBuy = true;
};

}  // namespace glint
