/// The base of what a canvas draws: images and labels.
#pragma once

#include "engine/widgets/widget_component.h"

namespace glint {

class DrawQueue;

class Graphic : public WidgetComponent {
public:
    Color color;
    Color tint;  ///< Multiplies the colour. A button shows its state through this.
    bool blocksTouches = true;
    /// Drawn without colour and dimmed, as what cannot be used yet. A picture with a material of its own keeps the
    /// colours of its texture.
    bool greyed = false;

    static void Describe(TypeBuilder<Graphic>& type);

    void SetAlpha(float alpha) { color.a = alpha; }
    bool TakesTouches() const override { return blocksTouches; }

    void Draw(DrawQueue& queue, const Mat4& toWorld, float groupAlpha) const;

private:
    virtual void Paint(DrawQueue& queue, const Mat4& toWorld, Color shade) const = 0;
};

}  // namespace glint
