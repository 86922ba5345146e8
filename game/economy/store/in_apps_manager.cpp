/*
 * Prices items in coins, takes payment for them, and reports each purchase to analytics.
 * BuyWithVirtualCoin records the item, its callbacks and its deal setting before it tries to pay.
 * When coins are short, that record lets CheckLastPurchaseWithVirtualCoin try again after a visit
 * to the coin shop. Both go through PayForLastPurchase, which checks the balance, deducts,
 * delivers, reports and saves, in that order.
 */
#include "economy/store/in_apps_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/events.h"
#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "engine/scene/type_builder.h"
#include "platform/social/facebook_manager.h"
#include "play/controller/game_controller.h"
#include "play/modes/game_mode.h"
#include "play/power_ups/power_ups_manager.h"
#include "ui/events.h"

namespace glint {
namespace {

constexpr int DEFAULT_PRICE = 40;

struct StoreContext {
    std::string name = "main_map_store";
};

// Runs after the deduction, so the balance it reports no longer includes the price, which goes out
// as a negative amount.
void ReportPurchase(const std::string& itemId, int price) {
    const VelmoraUser& player = SaveManager::User();
    // For example, "in_game_store" is reported as "in_game".
    const std::string place = Strings::Replace(InAppsManager::context(), "_store", "");
    // The map and pre-level stores report "none" in place of remaining goals, even if a game
    // controller exists.
    const bool inLevel = place != "main_map" && place != "pre_game" && GameController::instance;
    const Ref<GameMode> mode = inLevel ? GameController::instance->gameMode : nullptr;
    const LevelData* level = Level::Instance()->levelsData().ValueOr(Level::Instance()->selectedLevelIndex, nullptr);
    AnalyticsManager::Instance()->InAppCurrencyAction(
        VelmoraPindroFacebookManager::IsUserLogged() ? player.FBUserID : "", static_cast<float>(-price), itemId, 1,
        place, "use", static_cast<float>(player.Coins()),
        mode ? fmt::format("{}_{}_remaining", mode->GetGoalName(), mode->GetRemainingGoals()) : "none",
        level ? level->AnalyticsCodifiedIndex() : 0, "coins");
}

}  // namespace

GLINT_COMPONENT(InAppsManager);

std::string& InAppsManager::context() { return World::Service<StoreContext>().name; }

int InAppsManager::GetVirtualInAppPrice(const std::string& itemId, bool checkDeal) const {
    const auto config = AppConfig::Instance();
    const VirtualInAppOffer* deal = checkDeal ? config->VirtualInAppsOffers.Find(itemId) : nullptr;
    // A deal's price wins over the list price, and an item found in neither place costs
    // DEFAULT_PRICE, which is 40.
    return deal ? deal->price : config->VirtualInApps.ValueOr(itemId, DEFAULT_PRICE);
}

std::string InAppsManager::GetVirtualInAppOfferCondition(const std::string& itemId) const {
    const VirtualInAppOffer* deal = AppConfig::Instance()->VirtualInAppsOffers.Find(itemId);
    return deal ? deal->condition : "True";
}

void InAppsManager::BuyWithVirtualCoin(const std::string& itemId, const PurchaseDone& done, const Callback& failed,
                                       bool save, bool checkDeal) {
    // Recorded before the attempt, because PayForLastPurchase takes its input from these members
    // and a retry needs them too. The save choice is not among them, so a retry always saves.
    lastVirtualCoinInApp = itemId;
    lastVirtualCoinInAppPurchaseDone = done;
    lastVirtualCoinInAppPurchaseFailed = failed;
    checkDealAfterBuy = checkDeal;
    if (PayForLastPurchase(save)) return;
    Messenger::Broadcast(events::ShowConfirmationMessage, Localization::Instance()->Get("purchase_unsuccessful"),
                         nullptr, nullptr);
}

void InAppsManager::CheckLastPurchaseWithVirtualCoin(bool userHasBoughtGold) {
    if (userHasBoughtGold && PayForLastPurchase(true)) return;
    // Copied first, since the callback may begin a purchase that replaces the member while it
    // runs.
    if (const Callback failed = lastVirtualCoinInAppPurchaseFailed) failed();
}

bool InAppsManager::PayForLastPurchase(bool save) {
    // Copies, because the callback may begin another purchase.
    const std::string itemId = lastVirtualCoinInApp;
    const PurchaseDone done = lastVirtualCoinInAppPurchaseDone;
    // Worked out anew on each attempt, so a retry charges the price that holds at that moment.
    const int price = GetVirtualInAppPrice(itemId, checkDealAfterBuy);
    // A balance equal to the price is enough: 40 coins buy an item that costs 40.
    if (SaveManager::User().Coins() < price) return false;
    UpdateCoins(-price);
    if (done) done(itemId);
    ReportPurchase(itemId, price);
    // Comes after the callback, so that what it grants is saved together with the lower balance.
    if (save) SaveManager::Instance()->SaveUser();
    return true;
}

void InAppsManager::UpdateCoins(int difference) {
    // Accepts negative differences and sets no floor; PayForLastPurchase checks the balance before
    // it calls this. Saving is left to the caller.
    SaveManager::User().SetCoins(WrappingAdd(SaveManager::User().Coins(), difference));
}

void InAppsManager::GetBonusPrize(int quantity) {
    UpdateCoins(quantity);
    SaveManager::Instance()->SaveUser();
}

void InAppsManager::GetBonusPrize(int quantity, PowerUpType type) {
    PowerUpsManager::Instance()->AddPowerUp(type, quantity);
    SaveManager::Instance()->SaveUser();
}

bool InAppsManager::BuyWithRealMoney(const std::string& inAppBundle, const Callback&, const Callback&, const Callback&,
                                     bool oldOffer) {
    return std::ranges::any_of(AppConfig::Instance()->InApps, [&](const InAppConfig& item) {
        // An item without an offer cannot match when oldOffer is set.
        return oldOffer ? item.offer && item.offer->oldId == inAppBundle : item.id == inAppBundle;
    });
}

int InAppsManager::PendingPayments() const { return SaveManager::User().GetPendingTransactionsCount(); }

}  // namespace glint
