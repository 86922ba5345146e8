/// The dialog that shows and sells the current special offer.
#pragma once

#include "core/config/special_offer.h"
#include "engine/scene/template.h"
#include "play/dialogs/popover.h"

namespace glint {

class Label;

/// One thing that the offer holds.
class SpecialOfferItem final : public Component {
public:
    Ref<SceneObject> coinsIcon, livesIcon, infiniteLivesIcon, superAimIcon, boostersPackIcon, flurriksIcon,
        fireballIcon;
    Ref<SceneObject> infiniteLivesDesc, quantityBg, livesBg;
    Ref<Label> quantityText, livesTime;

    static void Describe(TypeBuilder<SpecialOfferItem>& type);

    void Customize(SpecialOfferElements element, int quantity);
    void SelectOfferIcon(SpecialOfferElements element);
};

class SpecialOffersPopover final : public Popover {
public:
    Template specialOfferItem;
    Ref<SceneObject> itemsParent, limitedTime;
    Ref<Label> price, title, discount;

    static void Describe(TypeBuilder<SpecialOffersPopover>& type);

    /// Stays shut without a current offer, or without a store item for it.
    void Show() override;
    void Close(bool playSound);
    void GoToCoinsShop() { Close(true); }

    void Buy();
    void PurchaseDone();
    void GiveItemsOnPurchaseDone();
    void PurchasePending() { buying = false; }
    void PurchaseFailed() { buying = false; }

private:
    void OnFrame() override;

    SpecialOffer specialOffer;
    bool buying = false, showing = false;
    /// The next press of the back key is taken to be for the store's own window.
    bool connectionErrorPopupShowed = false;
    int inAppToBuy = -1;
};

}  // namespace glint
