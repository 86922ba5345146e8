/// Draws a sprite in its object's xy plane, with the pivot at the object's position.
#pragma once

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
    void Draw(DrawQueue& queue) override;

private:
    Rect LocalArea() const;
};

}  // namespace glint
