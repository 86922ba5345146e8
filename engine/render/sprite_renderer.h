/// Draws a sprite in its object's xy plane, with the pivot at the object's position.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace glint {

class SpriteRenderer final : public Renderer {
public:
    SpritePtr sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false, flipY = false;

    static void Describe(TypeBuilder<SpriteRenderer>& type);

    void SetAlpha(float alpha) { color.a = alpha; }
    Bounds WorldBounds() const override;
    /// The outline of what the picture shows, in the world's xy plane with `magnification`: its visible part less the
    /// transparent corners that its cuts leave out. Empty without a sprite.
    std::vector<Vec2> DrawnOutline() const;
    /// The box around `DrawnOutline`; the object's position when there is none.
    Rect DrawnBounds() const;
    void Draw(DrawQueue& queue) override;

private:
    Rect LocalArea() const;
};

}  // namespace glint
