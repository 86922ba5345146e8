/*
 * Places a sprite in the world for drawing, for bounds and for its exact outline. `LocalArea`
 * gives the whole picture around the pivot, mirrored by the flips, to both `Draw` and
 * `WorldBounds`. `DrawnOutline` instead starts from the visible part and clips it by the sprite's
 * cuts, and `DrawnBounds` boxes the result.
 */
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
    // A flipped area has its minimum beyond its maximum, but `ToWorld` adds up absolute extents,
    // so the box still comes out the right way round.
    return ToWorld({{area.min, 0}, {area.max, 0}});
}

std::vector<Vec2> SpriteRenderer::DrawnOutline() const {
    if (!sprite) return {};
    // In fractions of the picture, anticlockwise, each cut taking off what lies beyond its line.
    const Rect& shown = sprite->visible;
    std::vector<Vec2> outline{shown.min, {shown.max.x, shown.min.y}, shown.max, {shown.min.x, shown.max.y}};
    for (const Vec3& cut : sprite->cuts) {
        const auto beyond = [&](Vec2 point) { return glm::dot(Vec2(cut), point) - cut.z; };
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
            const float a = beyond(from), b = beyond(to);
            // Corners on the line are kept here, and the strict comparisons below do not add them
            // a second time.
            if (a <= 0) kept.push_back(from);
            if ((a < 0 && b > 0) || (a > 0 && b < 0)) kept.push_back(from + (to - from) * (a / (a - b)));
        }
        // On a unit square the cut (1, 1, 1.5) removes the corner (1, 1), which lies 0.5 beyond.
        // The sides next to it are crossed halfway, at (1, 0.5) and (0.5, 1), which leaves five
        // corners.
        outline = std::move(kept);
    }
    const Bounds bounds = sprite->LocalBounds();
    const Vec2 low(bounds.min), size = Vec2(bounds.max) - low, mirror(flipX ? -1 : 1, flipY ? -1 : 1);
    const Mat4 toWorld = DrawnToWorld();
    // Local coordinates start at the pivot, so changing signs mirrors around it. A single flip
    // also reverses the order in which the corners run.
    for (Vec2& point : outline) point = Vec2(toWorld * Vec4((low + size * point) * mirror, 0, 1));
    return outline;
}

Rect SpriteRenderer::DrawnBounds() const {
    const std::vector<Vec2> outline = DrawnOutline();
    if (outline.empty()) return {Vec2(Object()->Position()), Vec2(Object()->Position())};
    Rect box{outline.front(), outline.front()};
    for (const Vec2& point : outline) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
}

void SpriteRenderer::Draw(DrawQueue& queue) {
    if (!sprite) return;
    // There is at least one brush, so a sprite without materials is still drawn, with a null
    // material.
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
