/*
 * Draws additive sprites, turned to face the view, on the line from the object through the middle
 * of the view. They all lie at the object's depth, so one scale serves for all. Brightness acts
 * twice: it scales the size without limit, but the opacity only up to 1.
 */
#include "engine/render/lens_flare.h"

#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/type_builder.h"

namespace glint {

void LensFlare::Element::Describe(TypeBuilder<Element>& type) {
    type.Required("sprite", &Element::sprite)
        .Field("position", &Element::position)
        .Field("size", &Element::size)
        .Field("color", &Element::color);
}

void LensFlare::Describe(TypeBuilder<LensFlare>& type) {
    type.Extends<Drawable>()
        .Field("elements", &LensFlare::elements)
        .Field("brightness", &LensFlare::brightness)
        .Field("color", &LensFlare::color);
}
GLINT_COMPONENT(LensFlare);

void LensFlare::Draw(DrawQueue& queue) {
    const View& view = queue.GetView();
    const Vec3 source = Object()->Position();
    if (brightness <= 0 || view.DepthOf(source) <= 0) return;

    const Vec3 middle = view.position + view.forward * view.DepthOf(source);
    const float viewHeight = view.UnitsPerPixel(source) * view.pixelSize.y;
    const Color tint = color.WithAlpha(color.a * Clamp01(brightness));
    const MaterialPtr additive = Resources::Load<Material>("Additive");
    for (const Element& element : elements) {
        if (!element.sprite) continue;
        // Half the width and height, in the sprite's proportions. A 200 by 100 sprite of size 0.2,
        // at brightness 1 in a view 10 units high, gets (2, 1), and so is drawn 4 wide and 2 high.
        const Vec2 half = element.sprite->size / element.sprite->size.y * (element.size * brightness * viewHeight / 2);
        // The position is not clamped, since ghosts past the middle need values above 1.
        const Mat4 facing(Vec4(view.right, 0), Vec4(view.up, 0), Vec4(view.forward, 0),
                          Vec4(LerpUnclamped(source, middle, element.position), 1));
        queue.AddSprite({.material = additive.get()}, *element.sprite, {-half, half}, element.color * tint, facing);
    }
}

}  // namespace glint
