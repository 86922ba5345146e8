/// Components that place the children of a widget in a row, a column or a grid.
#pragma once

#include "engine/math/alignment.h"
#include "engine/widgets/widget_component.h"

namespace glint {

/// Lays out a branch now, for code that needs its sizes before the end of the frame.
void LayOut(SceneObject& branch);

/// The width (axis 0), or the height at that width, that an object's content asks for; 0 when it has no wish.
float ContentSize(const SceneObject& object, int axis, float width);

/// Overrules what a row or column would make of this child.
class LayoutElement final : public WidgetComponent {
public:
    float preferredWidth = -1, preferredHeight = -1;  ///< Negative: no say.
    float flex = 0;                                   ///< Its share of the room left over.
    bool ignoreLayout = false;                        ///< Leaves it to its own anchors.

    static void Describe(TypeBuilder<LayoutElement>& type);
};

class LayoutGroup : public WidgetComponent {
public:
    Insets padding;
    Alignment align = Alignment::Center;  ///< Of children that leave room.

    static void Describe(TypeBuilder<LayoutGroup>& type);

protected:
    /// The widgets of the active children that are not ignored.
    std::vector<Ref<Widget>> Members() const;
};

/// Along the line a child gets the size that its layout element, else its widget, else its content asks for; those
/// that ask for none share the rest, and all shrink when there is too little. Across it, a child without a size of
/// its own is stretched.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool expand = false;  ///< Spreads the children over the whole line, each in the middle of its share.

    static void Describe(TypeBuilder<LineLayout>& type);

    void Arrange() override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    /// Each member's size along `axis` in that much room. Heights depend on `widths`.
    std::vector<float> Sizes(const std::vector<Ref<Widget>>& members, int axis, float room,
                             const std::vector<float>& widths) const;
    float Preferred(const std::vector<Ref<Widget>>& members, int axis, const std::vector<float>& widths) const;
    float Gaps(std::size_t count) const { return count > 0 ? spacing * (count - 1) : 0; }

    int _axis;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, filled in reading order.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0, rows = 0;  ///< Fix one; with neither, there are as many columns as fit.

    static void Describe(TypeBuilder<GridLayout>& type);

    void Arrange() override;
    float PreferredWidth() const override { return Extent(INFINITY).x + padding.Total().x; }
    float PreferredHeight(float width) const override { return Extent(width).y + padding.Total().y; }

private:
    int ColumnCount(int cells, float width) const;
    Vec2 Extent(float width) const;
};

}  // namespace glint
