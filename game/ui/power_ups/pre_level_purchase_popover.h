/// Sells one pre-level power-up for coins, over the level's dialog.
#pragma once

#include "play/dialogs/popover.h"
#include "ui/events.h"
#include "ui/power_ups/pre_level_icons.h"

namespace glint {

class Label;

class PreLevelPurchasePopover final : public Popover, public PreLevelIcons {
public:
    Ref<Label> descriptionText, priceText;

    static void Describe(TypeBuilder<PreLevelPurchasePopover>& type);

    using Popover::Show;
    void Show(PowerUpType type, Action onPurchase, Action onCancel = {});
    /// With too few coins the dialog stays open.
    void BuyButtonClicked();
    void CloseButtonClicked();

private:
    PowerUpType _powerUpType = PowerUpType::NONE;
    Action _onPurchaseCallback, _onCancelPurchaseCallback;
};

}  // namespace glint
