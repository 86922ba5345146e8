/*
 * On each late frame a clock that wraps at `period` is turned into a share of `offset`, added to
 * what `AddOffset` has gathered, and written to the renderer's own material.
 */
#include "flight/effects/material_offset_animator.h"

#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

void MaterialOffsetAnimator::Describe(TypeBuilder<MaterialOffsetAnimator>& type) {
    type.Field("period", &MaterialOffsetAnimator::period).Field("offset", &MaterialOffsetAnimator::offset);
}
GLINT_COMPONENT(MaterialOffsetAnimator);

void MaterialOffsetAnimator::OnCreate() { _renderer = Get<Renderer>(); }

void MaterialOffsetAnimator::OnLateFrame() {
    _elapsed = period > 0 ? Repeat(_elapsed + Time::Delta(), period) : 0;
    // With an offset of (0.5, 0) and a period of 3, it adds 0.25 at half a second and holds 0.5
    // from 1 to 3.
    currentOffset = _extraOffset + offset * Clamp01(_elapsed);
    _renderer->OwnMaterial()->SetTextureOffset("_MainTex", currentOffset);
}

}  // namespace glint
