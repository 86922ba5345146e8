/*
 * Hands painting and field registration to the shared text code, adding the inherited glow colour
 * and greyed state.
 */
#include "engine/widgets/label.h"

#include "engine/scene/type_builder.h"

namespace glint {

void Label::Describe(TypeBuilder<Label>& type) { DescribeText(type.Extends<Graphic>()); }

void Label::Paint(DrawQueue& queue, const Mat4& toWorld, Color shade) const {
    DrawText(queue, toWorld, shade, glowColor, greyed);
}

GLINT_COMPONENT(Label);

}  // namespace glint
