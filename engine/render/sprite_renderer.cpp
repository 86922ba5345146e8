#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/type_builder.h"

namespace glint {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Extends<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}
GLINT_COMPONENT(SpriteRenderer);

Bounds SpriteRenderer::WorldBounds() const {
    const Rect area = LocalArea();
    return ToWorld({{area.min, 0}, {area.max, 0}});
}

void SpriteRenderer::Draw(DrawQueue& queue) {
    if (!sprite) return;
    for (std::size_t i = 0; i < BrushCount(); ++i) {
        queue.AddSprite(MakeBrush(i), *sprite, LocalArea(), color, DrawnToWorld());
    }
}

Rect SpriteRenderer::LocalArea() const {
    if (!sprite) return {};
    const Bounds bounds = sprite->LocalBounds();
    const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
    return {Vec2(bounds.min) * mirror, Vec2(bounds.max) * mirror};
}

}  // namespace glint
