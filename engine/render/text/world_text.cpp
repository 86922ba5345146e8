/*
 * Puts a text block into the scene as a renderer. The layout is in picture units, and the bounds
 * and the drawing matrix both shrink it by the same factor, which has to stay the same in both.
 */
#include "engine/render/text/world_text.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/sprite.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr float WORLD_UNITS_PER_UNIT = 1 / Sprite::UNITS_PER_WORLD_UNIT;
constexpr std::string_view GLOW_PROPERTY = "_GlowColor";

}  // namespace

void WorldText::Describe(TypeBuilder<WorldText>& type) {
    DescribeText(type.Extends<Renderer>().Field("color", &WorldText::color).Field("box", &WorldText::box));
}

Bounds WorldText::WorldBounds() const {
    // The text slides within the room that the box leaves. With an empty box and a fraction of one
    // half, an extent 80 wide runs from -40 to 40.
    const Vec2 extent = Layout().extent, low = TextBox().min + (box - extent) * FractionOf(align);
    return ToWorld({Vec3(low, 0) * WORLD_UNITS_PER_UNIT, Vec3(low + extent, 0) * WORLD_UNITS_PER_UNIT});
}

void WorldText::Draw(DrawQueue& queue) {
    DrawText(queue, glm::scale(Object()->LocalToWorld(), Vec3(WORLD_UNITS_PER_UNIT)), color, Glow());
}

Color WorldText::Glow() const {
    // The block on this renderer goes before the material, which other renderers may share.
    if (block.Has(GLOW_PROPERTY)) return block.GetColor(GLOW_PROPERTY);
    return SharedMaterial()->Has(GLOW_PROPERTY) ? SharedMaterial()->GetColor(GLOW_PROPERTY) : glowColor;
}

GLINT_COMPONENT(WorldText);

}  // namespace glint
