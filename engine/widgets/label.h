/// Text on a canvas. Unless told otherwise it is centred, wraps, shrinks to fit and lets touches through.
#pragma once

#include "engine/render/text/text_block.h"
#include "engine/widgets/graphic.h"

namespace glint {

class Label final : public Graphic, public TextBlock {
public:
    static void Describe(TypeBuilder<Label>& type);

    Label() { blocksTouches = false; }

    float PreferredWidth() const override { return Measure().x; }
    float PreferredHeight(float width) const override { return Measure(width).y; }

private:
    Rect TextBox() const override { return GetWidget()->Area(); }
    void Paint(DrawQueue& queue, const Mat4& toWorld, Color shade) const override;
};

}  // namespace glint
