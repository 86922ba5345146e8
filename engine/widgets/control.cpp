/*
 * Combines a control's own state with the groups on and above it, so one enabled group that is not
 * interactable silences it.
 */
#include "engine/widgets/control.h"

#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas_group.h"

namespace glint {

void Control::Describe(TypeBuilder<Control>& type) {
    type.Field("interactable", &Control::interactable).Method("SetInteractable", &Control::SetInteractable);
}

bool Control::Answers() const {
    return IsLive() && interactable && CanvasGroup::AllAllow(*Object(), &CanvasGroup::interactable);
}

}  // namespace glint
