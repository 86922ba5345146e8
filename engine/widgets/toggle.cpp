/*
 * Keeps a checkmark's active state in step with a flag, on enabling and on flipping.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/type_builder.h"

namespace glint {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Field("on", &Toggle::_on).Field("checkmark", &Toggle::checkmark).Field("changed", &Toggle::changed);
    type.Method("Flip", &Toggle::Flip);
}
GLINT_COMPONENT(Toggle);

void Toggle::OnEnable() {
    if (checkmark) checkmark->SetActive(_on);
}

void Toggle::Flip() {
    _on = !_on;
    if (checkmark) checkmark->SetActive(_on);
    // Listeners run last, so they find flag and checkmark already changed.
    changed.Emit(this);
}

}  // namespace glint
