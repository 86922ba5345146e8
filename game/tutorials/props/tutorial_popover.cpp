/*
 * Swaps a dialog's plain dimming for a spotlight during one showing. UseMask must come before
 * Show, and Hide uses up the request, so the next showing is plain again.
 */
#include "tutorials/props/tutorial_popover.h"

#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "ui/dialogs/ui_controller.h"
#include "ui/effects/masked_background.h"

namespace glint {

void TutorialPopover::Describe(TypeBuilder<TutorialPopover>& type) {
    type.Extends<Popover>()
        .Required("maskedBackground", &TutorialPopover::maskedBackground)
        .Field("maskSize", &TutorialPopover::maskSize)
        .Field("maskOffset", &TutorialPopover::maskOffset)
        .Method("HideNoBase", &TutorialPopover::HideNoBase);
}
GLINT_COMPONENT(TutorialPopover);

void TutorialPopover::OnCreate() {
    normalBackground = Get<Image>();
    // Saved before Show can set it to 0, so that Hide has the template's value to restore.
    savedAlpha = normalBackground->color.a;
}

void TutorialPopover::UseMask(const Vec3& position) {
    useMask = true;
    maskPosition = position + maskOffset;
}

void TutorialPopover::Show() {
    Popover::Show();
    if (!useMask) return;
    normalBackground->SetAlpha(0);
    maskedBackground->Object()->SetActive(true);
    maskedBackground->SetConfiguration(maskPosition, MaskedBackground::MaskShape::CIRCLE, maskSize, true, true);
}

void TutorialPopover::Hide() {
    Popover::Hide();
    if (!std::exchange(useMask, false)) return;
    maskedBackground->Object()->SetActive(false);
    normalBackground->SetAlpha(savedAlpha);
}

void TutorialPopover::HideNoBase() {
    // The qualified call skips this class's Hide, so the mask, its flag and the zero alpha all
    // last until a full Hide.
    UIController::PopoverAction(
        false, [this] { Popover::Hide(); }, UISound::NONE);
}

}  // namespace glint
