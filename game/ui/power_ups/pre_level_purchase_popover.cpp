/*
 * Fills the dialog for one kind of power-up and reports the outcome through one of two callbacks.
 * `Show` stores the kind and both callbacks before it opens the dialog, and the button handlers,
 * bound by name in `Describe`, read them later.
 */
#include "ui/power_ups/pre_level_purchase_popover.h"

#include "core/localization/localization.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "play/power_ups/power_ups_manager.h"
#include "ui/dialogs/ui_sounds.h"

namespace glint {

void PreLevelPurchasePopover::Describe(TypeBuilder<PreLevelPurchasePopover>& type) {
    using Self = PreLevelPurchasePopover;
    type.Extends<Popover>()
        .Required("descriptionText", &Self::descriptionText)
        .Required("priceText", &Self::priceText)
        .Method("BuyButtonClicked", &Self::BuyButtonClicked)
        .Method("CloseButtonClicked", &Self::CloseButtonClicked);
    DescribeIcons(type);
}
GLINT_COMPONENT(PreLevelPurchasePopover);

void PreLevelPurchasePopover::Show(PowerUpType type, Action onPurchase, Action onCancel) {
    _powerUpType = type;
    _onPurchaseCallback = std::move(onPurchase);
    _onCancelPurchaseCallback = std::move(onCancel);
    ShowIcon(type);
    priceText->text = std::to_string(PowerUpsManager::Price(type));
    descriptionText->text = Localization::Instance()->Get("buy_" + std::string(EnumName(type)));
    Show();
}

void PreLevelPurchasePopover::BuyButtonClicked() {
    // A second tap while the dialog is on its way out must not buy again.
    if (hiding) return;
    PlayUISound(&SoundManager::guiClick);
    PowerUpsManager::Instance()->Buy(_powerUpType, [this] {
        Hide();
        if (_onPurchaseCallback) _onPurchaseCallback();
    });
}

void PreLevelPurchasePopover::CloseButtonClicked() {
    PlayUISound(&SoundManager::guiCancel);
    Hide();
    // `onCancel` may be left out, so the callback can be empty here.
    if (_onCancelPurchaseCallback) _onCancelPurchaseCallback();
}

}  // namespace glint
