/// Text that stands in the world, sorted among sprites: a floating score, the count on the cannon.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text/text_block.h"

namespace glint {

/// Sizes are in picture units, a hundred to the world unit. "_GlowColor", when set on the renderer's block or its own
/// material, takes the place of `glowColor`.
class WorldText final : public Renderer, public TextBlock {
public:
    Color color;
    /// Around the object's position. Wrapping and best fit, which are off at first, need one.
    Vec2 box{0, 0};

    static void Describe(TypeBuilder<WorldText>& type);

    WorldText() { wrap = bestFit = false; }

    void SetAlpha(float alpha) { color.a = alpha; }
    Bounds WorldBounds() const override;
    void Draw(DrawQueue& queue) override;

private:
    Rect TextBox() const override { return {box * -0.5f, box * 0.5f}; }
    Color Glow() const;
};

}  // namespace glint
