/*
 * Shows the current special offer with its contents and price, and sells it for real money. Show
 * loads the stored offer, finds its store item and builds one item per element. Buy passes the
 * store index to InAppsManager, and a finished purchase grants the contents, records the sale,
 * sets the pause and closes. Close reads the stored offer again, drops it if it is no longer valid
 * and updates the button on the map.
 */
#include "economy/offers/special_offers_popover.h"

#include "core/config/app_config.h"
#include "core/helpers/date_text.h"
#include "core/helpers/strings.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/offers/special_offers.h"
#include "economy/store/in_apps_manager.h"
#include "engine/host/preferences.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "map/screen/map_ui_controller.h"
#include "map/screen/menu_controller.h"
#include "ui/dialogs/ui_controller.h"

namespace glint {

void SpecialOfferItem::Describe(TypeBuilder<SpecialOfferItem>& type) {
    type.Required("coinsIcon", &SpecialOfferItem::coinsIcon)
        .Required("livesIcon", &SpecialOfferItem::livesIcon)
        .Required("infiniteLivesIcon", &SpecialOfferItem::infiniteLivesIcon)
        .Required("superAimIcon", &SpecialOfferItem::superAimIcon)
        .Required("boostersPackIcon", &SpecialOfferItem::boostersPackIcon)
        .Required("flurriksIcon", &SpecialOfferItem::flurriksIcon)
        .Required("fireballIcon", &SpecialOfferItem::fireballIcon)
        .Required("infiniteLivesDesc", &SpecialOfferItem::infiniteLivesDesc)
        .Required("quantityBg", &SpecialOfferItem::quantityBg)
        .Required("livesBg", &SpecialOfferItem::livesBg)
        .Required("quantityText", &SpecialOfferItem::quantityText)
        .Required("livesTime", &SpecialOfferItem::livesTime);
}
GLINT_COMPONENT(SpecialOfferItem);

// Relies on the order of the enum: elements from SuperAimPowerUps on are counted pieces, so 3 of
// them read "x3", while those before it show the bare number. Free lives go on to swap the
// quantity for a time in hours; nothing here swaps it back, so an item is meant to be customized
// once, as Show does with each new copy.
void SpecialOfferItem::Customize(SpecialOfferElements element, int quantity) {
    const bool isPowerUp = element >= SpecialOfferElements::SuperAimPowerUps;
    quantityText->text = (isPowerUp ? "x" : "") + std::to_string(quantity);
    SelectOfferIcon(element);
    if (element != SpecialOfferElements::InfiniteLives) return;
    livesTime->text = fmt::format("{} {}", quantity, Localization::Instance()->GetInPhrase("hours"));
    quantityBg->SetActive(false);
    infiniteLivesDesc->SetActive(true);
    livesBg->SetActive(true);
}

void SpecialOfferItem::SelectOfferIcon(SpecialOfferElements element) {
    // The position in this array is the numeric value of the element, so the order must follow the
    // enum. A value beyond the last icon hides them all.
    const std::array icons{coinsIcon,        livesIcon,    infiniteLivesIcon, superAimIcon,
                           boostersPackIcon, flurriksIcon, fireballIcon};
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->SetActive(i == static_cast<std::size_t>(element));
}

void SpecialOffersPopover::Describe(TypeBuilder<SpecialOffersPopover>& type) {
    type.Extends<Popover>()
        .Required("specialOfferItem", &SpecialOffersPopover::specialOfferItem)
        .Required("itemsParent", &SpecialOffersPopover::itemsParent)
        .Required("limitedTime", &SpecialOffersPopover::limitedTime)
        .Required("price", &SpecialOffersPopover::price)
        .Required("title", &SpecialOffersPopover::title)
        .Required("discount", &SpecialOffersPopover::discount)
        .Method("Buy", &SpecialOffersPopover::Buy)
        .Method("Close", &SpecialOffersPopover::Close)
        .Method("GoToCoinsShop", &SpecialOffersPopover::GoToCoinsShop);
}
GLINT_COMPONENT(SpecialOffersPopover);

void SpecialOffersPopover::Show() {
    // While the dialog is showing, this counts as having no offer, so a second call does not add
    // the items again.
    const std::optional<SpecialOffer> current = showing ? std::nullopt : SpecialOffers::LoadCurrent();
    if (!current) return;
    specialOffer = *current;
    const std::vector<InAppConfig>& store = AppConfig::Instance()->InApps;
    for (int index = 0; index < std::ssize(store); ++index) {
        // The index is kept rather than the item, because BuyWithRealMoney takes an index. The
        // loop runs to the end, so the last item with a matching id wins.
        if (Strings::EqualsIgnoreCase(store[index].id, specialOffer.inapp)) inAppToBuy = index;
    }
    // Without a store item there is neither a price to show nor anything to buy, so the dialog
    // stays closed.
    if (inAppToBuy < 0) return;

    const Ref<Localization> texts = Localization::Instance();
    discount->text = specialOffer.discount + "% " + texts->GetInPhrase("off");
    // An offer's name serves as a localization key; if there is no such key, the title falls back
    // to the general "special_offer".
    title->text = texts->Get(texts->ExistsKey(specialOffer.name) ? specialOffer.name : "special_offer") + "!";
    price->text = store[inAppToBuy].formattedPrice;
    for (const auto& [element, quantity] : specialOffer.elements) {
        Instantiate(specialOfferItem, itemsParent)->Get<SpecialOfferItem>()->Customize(element, quantity);
    }
    // An offer without a duration has no end, so it is not called limited.
    limitedTime->SetActive(SpecialOffers::GetEndTime(specialOffer).has_value());
    showing = true;
    Popover::Show();
}

void SpecialOffersPopover::OnFrame() {
    // Buy raises the flag, and the first back press after it only lowers it again; the next one
    // closes. The flag is touched only when back is pressed, as the second test is skipped
    // otherwise.
    if (BackPressed() && !std::exchange(connectionErrorPopupShowed, false)) Close(true);
}

// Works from the stored record rather than from specialOffer, as the offer may have run out or
// been bought while the dialog was up.
void SpecialOffersPopover::Close(bool playSound) {
    showing = false;
    UIController::PopoverAction(
        false, [this] { Hide(); }, playSound ? UISound::CANCEL : UISound::NONE);
    const std::optional<SpecialOffer> current = SpecialOffers::LoadCurrent();
    const bool valid = current && SpecialOffers::ContinueBeingValid(*current);
    if (current && !valid) SpecialOffer::DeleteCurrentSpecialOffer(current->id);
    const bool onSale = valid && AppConfig::Instance()->SpecialOffersActive;
    // The button is given the offer only while it is valid and offers are switched on; otherwise
    // it is hidden and gets a null pointer.
    if (const Ref<MapUIController> map = MapUIController::Current())
        map->menuController->ShowSpecialOfferButton(onSale, onSale ? &*current : nullptr);
}

void SpecialOffersPopover::Buy() {
    // One purchase at a time: further taps are ignored until buying is cleared, which PurchaseDone
    // does last.
    if (inAppToBuy < 0 || buying) return;
    buying = connectionErrorPopupShowed = true;
    SoundManager::Instance()->PlayClickSound();
    const Ref<SpecialOffersPopover> self = this;
    InAppsManager::Instance()->BuyWithRealMoney(
        inAppToBuy, [self] { self->PurchaseDone(); }, [self] { self->PurchasePending(); },
        [self] { self->PurchaseFailed(); }, false);
}

// The contents are granted and saved before the sale is recorded, so an interruption in between
// does not mark the offer as bought with nothing given. The current record must be deleted before
// Close, which reads it to decide whether the map still shows the button.
void SpecialOffersPopover::PurchaseDone() {
    GiveItemsOnPurchaseDone();
    SaveManager::Instance()->SaveUser();
    SpecialOffers::SavePurchasedSpecialOffer(specialOffer);
    SpecialOffer::DeleteCurrentSpecialOffer(specialOffer.id);
    if (specialOffer.endOffset) {
        // The pause runs from the purchase, not from the end of the offer: bought on the 3rd with
        // an end offset of 2 days, it lasts until the 5th. An offer without an end offset clears
        // any pause left from before.
        const DateTime pauseEnd = AppConfig::Instance()->NowDateFromServer() + *specialOffer.endOffset;
        Preferences::SetString(SpecialOffers::PAUSE_KEY, FormatDateTime(pauseEnd, STORED_DATE_SEPARATOR));
    } else {
        Preferences::DeleteKey(SpecialOffers::PAUSE_KEY);
    }
    Close(false);
    buying = false;
}

void SpecialOffersPopover::GiveItemsOnPurchaseDone() {
    for (const auto& [element, quantity] : specialOffer.elements) {
        const bool inHours = element == SpecialOfferElements::InfiniteLives;
        // Free lives are counted in hours in the offer but granted in minutes, so 2 hours are
        // passed on as 120; other quantities go through unchanged.
        SaveManager::User().IncreaseProperty(GrantName(element), inHours ? quantity * 60 : quantity, false);
    }
}

}  // namespace glint
