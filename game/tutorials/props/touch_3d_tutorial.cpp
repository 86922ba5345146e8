/*
 * Shows the pressure touch dialog when the start animation's event arrives, and closes it by
 * button or back key. The first component only listens and forwards to the current
 * GameUIController; the dialog handles its own closing.
 */
#include "tutorials/props/touch_3d_tutorial.h"

#include "core/bus/messenger.h"
#include "engine/scene/type_builder.h"
#include "play/events.h"
#include "ui/screen/game_ui_controller.h"

namespace glint {

GLINT_COMPONENT(Touch3DTutorial);

void Touch3DTutorial::OnStart() {
    Messenger::AddListener(events::StartAnimationEnded, this, &Touch3DTutorial::ShowPopover);
}

void Touch3DTutorial::ShowPopover() { GameUIController::Current()->ShowTouch3DPopover(); }

void Touch3DTutorial::HideTouch3DPopover() { GameUIController::Current()->HideTouch3DPopover(); }

void Touch3DPopover::Describe(TypeBuilder<Touch3DPopover>& type) {
    type.Extends<Popover>().Method("CloseTouchPopover", &Touch3DPopover::CloseTouchPopover);
}
GLINT_COMPONENT(Touch3DPopover);

void Touch3DPopover::OnFrame() {
    // Shares the button's path, so both ways of closing play the cancel sound.
    if (BackPressed()) CloseTouchPopover();
}

void Touch3DPopover::CloseTouchPopover() {
    UIController::PopoverAction(
        false, [this] { Hide(); }, UISound::CANCEL);
}

}  // namespace glint
