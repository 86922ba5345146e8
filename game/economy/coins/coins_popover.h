/// The shop of coin packs for real money. Nothing in the game opens it.
#pragma once

#include "engine/scene/template.h"
#include "play/dialogs/popover.h"
#include "ui/events.h"

namespace glint {

class Label;

class CoinsPopover final : public Popover {
public:
    Ref<Label> paymentsWarnings;
    Ref<SceneObject> scrollContent, specialOfferButton;
    Template coinsShopElementPrefab;

    static void Describe(TypeBuilder<CoinsPopover>& type);

    /// The callback hears once whether coins were bought.
    void ShowCoinsPopUp(bool showDarkBackground, std::function<void(bool)> inAppsManagerCallback);
    void CloseCoinsPopUp(bool playSound);
    void GoToSpecialOffer();
    void ConfigureElements();

    /// `additionalGift` runs if the purchase succeeds.
    void Buy(const std::string& inAppBundle, bool oldOffer, Action additionalGift);
    void PurchaseDone();
    void PurchasePending();
    void PurchaseFailed();

private:
    void OnCreate() override;
    void OnFrame() override;
    void Warn(std::string text);
    void Report(bool bought);

    std::function<void(bool)> _inAppsManagerCallback;
    Action _additionalGift;
    bool _configured = false, _showDarkBackground = false, buying = false;
    /// The next press of the back key is taken to be for the store's own window.
    bool _connectionErrorPopupShowed = false;
};

}  // namespace glint
