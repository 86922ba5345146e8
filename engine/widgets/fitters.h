/// Components that set the size of their own widget.
#pragma once

#include "engine/widgets/widget_component.h"

namespace glint {

/// Sizes the widget to its content: its layout's children, its text or its picture.
class ContentFitter final : public WidgetComponent {
public:
    bool width = false, height = true;
    /// It is never smaller than this.
    Vec2 minSize{0, 0};
    /// Nor, if set, larger than the room that its parent leaves inside its margin. Its content then makes do.
    bool withinParent = false;

    static void Describe(TypeBuilder<ContentFitter>& type);

    bool Governs(int axis) const { return IsEnabled() && (axis == 0 ? width : height); }
    void Fit() override;
};

enum class AspectMode { FitInParent, CoverParent, WidthFromHeight, HeightFromWidth };

/// Holds the widget to a shape.
class AspectFitter final : public WidgetComponent {
public:
    float aspectRatio = 1;  ///< Width over height.
    AspectMode mode = AspectMode::FitInParent;

    static void Describe(TypeBuilder<AspectFitter>& type);

    void Fit() override;
};

}  // namespace glint
