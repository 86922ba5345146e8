/*
 * Runs the coin shop's dialog, from filling its rows to the outcome of a purchase. ShowCoinsPopUp
 * stores the caller's callback and builds the rows on first use; a row then calls Buy, which hands
 * InAppsManager one handler each for done, pending and failed. The `buying` flag spans the time
 * from Buy to whichever handler answers, and the callback and the gift are each emptied when used.
 */
#include "economy/coins/coins_popover.h"

#include "core/config/app_config.h"
#include "core/localization/localization.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "economy/coins/coins_shop_element.h"
#include "economy/own_backdrop.h"
#include "economy/store/in_apps_manager.h"
#include "engine/host/preferences.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "map/screen/map_ui_controller.h"

namespace glint {
namespace {

// The pattern is a translated text known only at run time, so fmt cannot check it while compiling.
// A malformed translation throws here.
std::string PendingPaymentsText() {
    return fmt::format(fmt::runtime(Localization::Instance()->Get("pending_payments")),
                       InAppsManager::Instance()->PendingPayments());
}

}  // namespace

void CoinsPopover::Describe(TypeBuilder<CoinsPopover>& type) {
    type.Extends<Popover>()
        .Required("paymentsWarnings", &CoinsPopover::paymentsWarnings)
        .Required("scrollContent", &CoinsPopover::scrollContent)
        .Required("specialOfferButton", &CoinsPopover::specialOfferButton)
        .Required("coinsShopElementPrefab", &CoinsPopover::coinsShopElementPrefab)
        .Method("CloseCoinsPopUp", &CoinsPopover::CloseCoinsPopUp)
        .Method("GoToSpecialOffer", &CoinsPopover::GoToSpecialOffer);
}
GLINT_COMPONENT(CoinsPopover);

void CoinsPopover::OnCreate() {
    // Decided once, at creation: an offer that starts later does not bring the button into this
    // dialog.
    specialOfferButton->SetActive(AppConfig::Instance()->SpecialOffersActive &&
                                  Preferences::HasKey(SpecialOffer::CURRENT_KEY) && Scenes::ActiveName() == MAP_SCENE);
}

void CoinsPopover::OnFrame() {
    // The flag is read only when back is pressed. After Buy, the first press clears it and leaves
    // the dialog open, and the second closes it.
    if (BackPressed() && !std::exchange(_connectionErrorPopupShowed, false)) CloseCoinsPopUp(true);
}

void CoinsPopover::ShowCoinsPopUp(bool showDarkBackground, std::function<void(bool)> inAppsManagerCallback) {
    _showDarkBackground = showDarkBackground;
    _inAppsManagerCallback = std::move(inAppsManagerCallback);
    SetOwnBackdrop(*this, showDarkBackground);
    Warn(InAppsManager::Instance()->PendingPayments() > 0 ? PendingPaymentsText() : "");
    if (!_configured) ConfigureElements();
    Show();
}

void CoinsPopover::ConfigureElements() {
    _configured = true;
    for (const InAppConfig& item : AppConfig::Instance()->InApps) {
        // Skipped items get no row at all. As the list is built once, later changes to the
        // configuration do not reach it.
        if (item.notForChildren || item.isSpecialOffer) continue;
        Instantiate(coinsShopElementPrefab, scrollContent)->Get<CoinsShopElement>()->SetInApp(item);
    }
}

void CoinsPopover::CloseCoinsPopUp(bool playSound) {
    CloseOverOwnBackdrop(*this, _showDarkBackground, playSound ? UISound::CANCEL : UISound::NONE);
    // After a purchase this does nothing, because PurchaseDone has already reported true and
    // emptied the callback. In other cases the caller hears false.
    Report(false);
}

void CoinsPopover::GoToSpecialOffer() {
    CloseCoinsPopUp(true);
    if (const Ref<MapUIController> map = MapUIController::Current()) map->ShowSpecialOfferPopup();
}

void CoinsPopover::Buy(const std::string& inAppBundle, bool oldOffer, Action additionalGift) {
    // A second tap before the store answers ends here, before it can replace the first purchase's
    // gift.
    if (std::exchange(buying, true)) return;
    SoundManager::Instance()->PlayClickSound();
    _additionalGift = std::move(additionalGift);
    _connectionErrorPopupShowed = true;
    const Ref<CoinsPopover> self = this;
    InAppsManager::Instance()->BuyWithRealMoney(
        inAppBundle, [self] { self->PurchaseDone(); }, [self] { self->PurchasePending(); },
        [self] { self->PurchaseFailed(); }, oldOffer);
}

void CoinsPopover::PurchaseDone() {
    // Must come before CloseCoinsPopUp, which would otherwise report the purchase as false.
    Report(true);
    if (const Action gift = std::exchange(_additionalGift, nullptr)) gift();
    CloseCoinsPopUp(false);
    buying = false;
}

void CoinsPopover::PurchasePending() {
    Warn(PendingPaymentsText());
    // The gift is dropped, but the callback stays, so closing the dialog now reports false.
    _additionalGift = nullptr;
    buying = false;
}

void CoinsPopover::PurchaseFailed() {
    Warn("<color=#ff0000ff>" + Localization::Instance()->Get("purchase_not_completed") + "</color>");
    _additionalGift = nullptr;
    buying = false;
}

void CoinsPopover::Warn(std::string text) {
    // The test has to come before the move, which leaves `text` in an unspecified state.
    paymentsWarnings->Object()->SetActive(!text.empty());
    paymentsWarnings->text = std::move(text);
}

void CoinsPopover::Report(bool bought) {
    // Emptied before the call, so the same callback cannot be run again from inside itself.
    if (const auto callback = std::exchange(_inAppsManagerCallback, nullptr)) callback(bought);
}

}  // namespace glint
