/*
 * Looks up prices in the configuration and changes the coins and power-ups in the player record. A
 * purchase finds the price, checks the balance, takes the coins, lets the caller's callback hand
 * over the goods and then saves if asked to.
 */
#include "economy/store/in_apps_manager.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/events.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "engine/scene/type_builder.h"
#include "ui/events.h"

namespace glint {

namespace {

constexpr int DEFAULT_PRICE = 40;

struct StoreContext {
    std::string name;
};

}  // namespace

GLINT_COMPONENT(InAppsManager);

// Returns a reference into a world service, so a caller can assign the name and later readers see
// it.
std::string& InAppsManager::context() { return World::Service<StoreContext>().name; }

int InAppsManager::GetVirtualInAppPrice(const std::string& itemId, bool checkDeal) const {
    const auto config = AppConfig::Instance();
    const VirtualInAppOffer* deal = checkDeal ? config->VirtualInAppsOffers.Find(itemId) : nullptr;
    // A deal's price comes first, then the item's ordinary one; an item in neither table costs 40.
    return deal ? deal->price : config->VirtualInApps.ValueOr(itemId, DEFAULT_PRICE);
}

std::string InAppsManager::GetVirtualInAppOfferCondition(const std::string& itemId) const {
    const VirtualInAppOffer* deal = AppConfig::Instance()->VirtualInAppsOffers.Find(itemId);
    return deal ? deal->condition : "True";
}

void InAppsManager::GetBonusPrize(int quantity) {
    SaveManager::User().SetCoins(WrappingAdd(SaveManager::User().Coins(), quantity));
    SaveManager::Instance()->SaveUser();
}

void InAppsManager::GetBonusPrize(int quantity, PowerUpType type) {
    SaveManager::User().SetPowerUps(type, WrappingAdd(SaveManager::User().PowerUps(type), quantity));
    // Sent after the count has changed, so a listener that reads the record finds the new number.
    Messenger::Broadcast(events::PowerUpsAdded, type);
    SaveManager::Instance()->SaveUser();
}

void InAppsManager::BuyWithVirtualCoin(const std::string& itemId, const std::function<void(const std::string&)>& done,
                                       const std::function<void()>&, bool save, bool checkDeal) {
    VelmoraUser& user = SaveManager::User();
    const int price = GetVirtualInAppPrice(itemId, checkDeal);
    // Having exactly the price is enough: 40 coins buy an item that costs 40.
    if (user.Coins() < price) {
        return Messenger::Broadcast(events::ShowConfirmationMessage,
                                    Localization::Instance()->Get("purchase_unsuccessful"), nullptr, nullptr);
    }
    user.SetCoins(user.Coins() - price);
    // Runs between payment and saving, so the callback sees the reduced balance and the save
    // covers both sides of the trade. Without `save`, that is left to the caller.
    done(itemId);
    if (save) SaveManager::Instance()->SaveUser();
}

}  // namespace glint
