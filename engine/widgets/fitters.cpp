/*
 * Computes a widget's size from its content, its parent's room or its own other axis, and stores
 * it through SetSizeAlong.
 */
#include "engine/widgets/fitters.h"

#include <algorithm>

#include "engine/scene/type_builder.h"
#include "engine/widgets/layout.h"

namespace glint {

void ContentFitter::Describe(TypeBuilder<ContentFitter>& type) {
    type.Field("width", &ContentFitter::width)
        .Field("height", &ContentFitter::height)
        .Field("minSize", &ContentFitter::minSize)
        .Field("withinParent", &ContentFitter::withinParent);
}

void ContentFitter::Fit() {
    Widget& widget = *GetWidget();
    const Vec2 room = widget.Margin().Shrink(widget.ParentArea()).Size();
    // Width goes first, because the content's height is then asked for at the width just set.
    for (const int axis : {0, 1}) {
        if (!Governs(axis)) continue;
        float size = std::max(ContentSize(*Object(), axis, widget.Width()), minSize[axis]);
        // This comes after minSize and so beats it: a minimum of 200 in a room of 150 gives 150.
        if (withinParent) size = std::min(size, room[axis]);
        widget.SetSizeAlong(axis, size);
    }
}

void AspectFitter::Describe(TypeBuilder<AspectFitter>& type) {
    type.Field("aspectRatio", &AspectFitter::aspectRatio).Field("mode", &AspectFitter::mode);
}

void AspectFitter::Fit() {
    // The ratio is a divisor below, so zero or less leaves the size alone.
    if (aspectRatio <= 0) return;
    Widget& widget = *GetWidget();
    if (mode == AspectMode::WidthFromHeight) return widget.SetSizeAlong(0, widget.Height() * aspectRatio);
    if (mode == AspectMode::HeightFromWidth) return widget.SetSizeAlong(1, widget.Width() / aspectRatio);

    const Vec2 room = widget.Margin().Shrink(widget.ParentArea()).Size();
    // In a room of 400 by 200 with a ratio of 1, the widths are 200 inside and 400 covering; the
    // latter overflows in height.
    const auto [inside, covering] = std::minmax({room.x, room.y * aspectRatio});
    const float width = mode == AspectMode::FitInParent ? inside : covering;
    widget.SetSizeAlong(0, width);
    widget.SetSizeAlong(1, width / aspectRatio);
}

GLINT_COMPONENT(ContentFitter);
GLINT_COMPONENT(AspectFitter);

}  // namespace glint
