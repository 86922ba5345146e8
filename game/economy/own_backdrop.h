/// For the shop dialogs that can open over another dialog, where the overlay's dimming is already taken.
#pragma once

#include "engine/widgets/image.h"
#include "play/dialogs/popover.h"
#include "ui/dialogs/ui_controller.h"

namespace glint {

/// Makes the image on the dialog's own object dim what lies behind, or clear.
inline void SetOwnBackdrop(const Popover& dialog, bool dark) {
    if (const Ref<Image> backgroundImage = dialog.Get<Image>()) backgroundImage->color.a = dark ? 2.f / 3 : 0;
}

/// Lowers the overlay too, unless the dialog dimmed by itself.
inline void CloseOverOwnBackdrop(Popover& dialog, bool dark, UISound sound) {
    UIController::PopoverAction(
        dark ? std::nullopt : std::optional(false), [ref = Ref(&dialog)] { ref->Hide(); }, sound);
}

}  // namespace glint
