/// A rectangle on a canvas, placed relative to its parent's. It moves its object, whose origin is the pivot.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace glint {

class Canvas;

/// Distances inwards from a rectangle's edges. In a file: one number, [sides, top and bottom] or all four.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Insets FromData(const Data& data);

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// Where a widget is fastened, in fractions of its parent. Along an axis on which `min` and `max` differ it stretches.
struct Anchor {
    Vec2 min{0.5f}, max{0.5f};
    Vec2 pivot{0.5f};  ///< The one that suits this anchor.

    /// An `Alignment`, "Fill", "TopEdge" and the like, [x, y] or [minX, minY, maxX, maxY].
    static Anchor FromData(const Data& data);
};

/// Sizes are always up to date, except where a layout or fitter has yet to act. Moving the object by its transform is
/// as good as `SetAnchoredPosition`. In a layout's cell, anchor and position have no effect and the size is a wish.
class Widget final : public Component {
public:
    static void Describe(TypeBuilder<Widget>& type);

    /// Around the pivot, in the object's own space.
    Rect Area() const { return AreaOfSize(Size()); }
    Vec2 Size() const { return SizeWithin(ParentArea()); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The area of the nearest widget above.
    Rect ParentArea() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// The pivot's offset from the anchor; "at" in files.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// What is added to the span of the anchors, and so the whole size where they coincide; "size" in files.
    Vec2 SizeDelta() const { return _size; }
    void SetSizeDelta(Vec2 size);
    /// Gives it that width (axis 0) or height (axis 1), whatever the anchors.
    void SetSizeAlong(int axis, float size);

    Vec2 AnchorMin() const { return CurrentAnchor().min; }
    Vec2 AnchorMax() const { return CurrentAnchor().max; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot.value_or(CurrentAnchor().pivot); }
    void SetPivot(Vec2 pivot);
    /// Keeps the anchors away from the parent's edges.
    const Insets& Margin() const { return _margin; }

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - _size * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + _size; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// The outermost canvas above, or none.
    Ref<Canvas> RootCanvas() const;
    /// Where a screen pixel falls in the object's own space; none when the widget is scaled to nothing or edge-on.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;
    Vec2 LocalToScreen(Vec2 point) const;
    bool ContainsScreenPoint(Vec2 pixel) const;

    /// For layouts: holds the widget to a rectangle of its parent's space for as long as `layout` is live.
    void SetCell(const Component& layout, const Rect& cell);
    void LeaveCell() { _layout = nullptr; }
    /// Puts the object where the rectangle says, and returns the area.
    Rect Place(const Rect& parentArea);

private:
    void OnCreate() override;
    void OnFieldsChanged() override;

    Anchor CurrentAnchor() const;
    bool IsInCell() const;
    bool WasMoved() const { return Vec2(Object()->LocalPosition()) != _placedAt; }
    Rect AnchorSpan(const Rect& parentArea) const;
    Vec2 AnchorPoint(const Rect& parentArea) const;
    Vec2 SizeWithin(const Rect& parentArea) const;
    Rect AreaOfSize(Vec2 size) const { return {-size * Pivot(), size * (1.f - Pivot())}; }
    /// Applies a change to the fields and moves the object to match.
    void Change(auto&& change);

    std::optional<Anchor> _anchor;
    std::optional<Vec2> _pivot;
    Vec2 _at{0, 0}, _size{0, 0};
    Insets _margin;

    /// Where the object was last put. If it is elsewhere now, someone has moved it.
    Vec2 _placedAt{0, 0};
    Vec2 _placedFor{0, 0};  ///< `_at` at that time.
    Ref<const Component> _layout;
    Rect _cell;
};

}  // namespace glint
