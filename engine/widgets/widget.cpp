/*
 * Works out where a rectangle sits in its parent from anchors, margin, offset, size and pivot, or
 * from a cell that a layout assigned. The layout pass calls Place with the parent's area, while
 * the setters for position, size, anchors and pivot take effect at once through Change, which
 * calls Place itself. The offset from the anchor point is kept beside the local position last
 * written, so that a position set directly by other code can be turned back into an offset.
 */
#include "engine/widgets/widget.h"

#include "engine/math/alignment.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas.h"

namespace glint {
namespace {

/// Ahead of the game's components, so that theirs find the interface in place.
constexpr int EXECUTION_ORDER = -900;

Anchor NamedAnchor(const Data& name) {
    const std::pair<std::string_view, Anchor> stretching[] = {{"Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}}},
                                                              {"TopEdge", {{0, 1}, {1, 1}, {0.5f, 1}}},
                                                              {"BottomEdge", {{0, 0}, {1, 0}, {0.5f, 0}}},
                                                              {"LeftEdge", {{0, 0}, {0, 1}, {0, 0.5f}}},
                                                              {"RightEdge", {{1, 0}, {1, 1}, {1, 0.5f}}}};
    for (const auto& [known, anchor] : stretching) {
        if (known == name.Text()) return anchor;
    }
    const std::optional<Alignment> alignment = EnumFromName<Alignment>(name.Text());
    if (!alignment) name.Fail("\"" + name.Text() + "\" is no anchor");
    const Vec2 point = FractionOf(*alignment);
    // A single point doubles as the pivot, so a widget anchored to a corner has that same corner
    // of its own there.
    return {point, point, point};
}

}  // namespace

Insets Insets::FromData(const Data& data) {
    if (data.IsNumber()) return {data.Float(), data.Float(), data.Float(), data.Float()};
    if (data.Size() == 2) return {data[0].Float(), data[1].Float(), data[0].Float(), data[1].Float()};
    const auto [left, top, right, bottom] = Read<std::array<float, 4>>(data);
    return {left, top, right, bottom};
}

Anchor Anchor::FromData(const Data& data) {
    if (data.IsText()) return NamedAnchor(data);
    if (data.Size() == 2) return {Read<Vec2>(data), Read<Vec2>(data)};
    const auto [minX, minY, maxX, maxY] = Read<std::array<float, 4>>(data);
    return {{minX, minY}, {maxX, maxY}};
}

void Widget::Describe(TypeBuilder<Widget>& type) {
    type.ExecutionOrder(EXECUTION_ORDER)
        .Field("anchor", &Widget::_anchor)
        .Field("pivot", &Widget::_pivot)
        .Field("at", &Widget::_at)
        .Field("size", &Widget::_size)
        .Field("margin", &Widget::_margin)
        .Field("placedAt", &Widget::_placedAt);  // Only so that a clone does not take itself for moved.
}

void Widget::Change(auto&& change) {
    // The offset must be read before _placedAt is overwritten, or a move made by other code would
    // be lost. Pinning the anchor next keeps a new size from switching the default anchoring, and
    // lets SetAnchors dereference it.
    _at = AnchoredPosition();
    _placedAt = Object()->LocalPosition();
    _anchor = CurrentAnchor();
    change();
    Place(ParentArea());
}

void Widget::OnCreate() {
    Change([] {});
}

void Widget::OnFieldsChanged() {
    // Passed by value, which matters: Change overwrites _at before the new position is stored.
    if (_at != _placedFor) SetAnchoredPosition(_at);
}

// Left to itself a widget is centred where it has a size, and fills its parent where it has none.
Anchor Widget::CurrentAnchor() const {
    if (_anchor) return *_anchor;
    // A size of (100, 0) gives anchors from (0.5, 0) to (0.5, 1): centred across, stretched in
    // height.
    const Vec2 reach(_size.x > 0 ? 0 : 0.5f, _size.y > 0 ? 0 : 0.5f);
    return {0.5f - reach, 0.5f + reach};
}

Rect Widget::ParentArea() const {
    const Ref<SceneObject> parent = Object()->Parent();
    const Ref<Widget> above = parent ? parent->GetInParents<Widget>() : nullptr;
    return above ? above->Area() : Rect{};
}

Rect Widget::AnchorSpan(const Rect& parentArea) const {
    const Anchor anchor = CurrentAnchor();
    const auto pointOf = [](const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; };
    Rect span = _margin.Shrink({pointOf(parentArea, anchor.min), pointOf(parentArea, anchor.max)});
    const Vec2 point = pointOf(_margin.Shrink(parentArea), anchor.min);
    for (const int axis : {0, 1}) {
        // Where both anchors meet there is nothing to stretch, so the margin moves the point
        // instead of shrinking the span: in a parent 200 wide with margins 20 and 10, anchor 0
        // lands at 20 and anchor 1 at 190.
        if (anchor.min[axis] == anchor.max[axis]) span.min[axis] = span.max[axis] = point[axis];
    }
    return span;
}

Vec2 Widget::AnchorPoint(const Rect& parentArea) const {
    const Rect span = AnchorSpan(parentArea);
    return span.min + span.Size() * Pivot();
}

Vec2 Widget::SizeWithin(const Rect& parentArea) const {
    return IsInCell() ? _cell.Size() : AnchorSpan(parentArea).Size() + _size;
}

// A cell lapses by itself once its layout is no longer live or the widget has another parent.
bool Widget::IsInCell() const { return _layout && _layout->IsLive() && _layout->Object() == Object()->Parent(); }

void Widget::SetCell(const Component& layout, const Rect& cell) {
    _layout = &layout;
    _cell = cell;
}

Rect Widget::Place(const Rect& parentArea) {
    // A cell overrides any move and leaves _at alone, so the anchored place returns when the cell
    // goes. Outside a cell, a moved widget stays where it was put and its offset is recomputed to
    // match.
    if (IsInCell()) {
        _placedAt = _cell.min + _cell.Size() * Pivot();
    } else if (WasMoved()) {
        _placedAt = Object()->LocalPosition();
        _at = _placedAt - AnchorPoint(parentArea);
    } else {
        _placedAt = AnchorPoint(parentArea) + _at;
    }
    _placedFor = _at;
    Object()->SetLocalPosition({_placedAt, Object()->LocalPosition().z});
    return AreaOfSize(SizeWithin(parentArea));
}

Vec2 Widget::AnchoredPosition() const {
    return WasMoved() ? Vec2(Object()->LocalPosition()) - AnchorPoint(ParentArea()) : _at;
}

void Widget::SetAnchoredPosition(Vec2 position) {
    Change([&] { _at = position; });
}

void Widget::SetSizeDelta(Vec2 size) {
    Change([&] { _size = size; });
}

void Widget::SetSizeAlong(int axis, float size) {
    // The stored size is added to the anchor span, so a width of 250 over a span of 200 is kept as
    // 50.
    Change([&] { _size[axis] = size - (IsInCell() ? 0 : AnchorSpan(ParentArea()).Size()[axis]); });
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
    Change([&] { _anchor = Anchor{min, max, _anchor->pivot}; });
}

void Widget::SetPivot(Vec2 pivot) {
    Change([&] { _pivot = pivot; });
}

void Widget::SetOffsets(Vec2 min, Vec2 max) {
    Change([&] {
        _size = max - min;
        // Needs the new size: offsets 10 and -10 give size -20 and, with a central pivot, position
        // 0.
        _at = min + _size * Pivot();
    });
}

std::array<Vec3, 4> Widget::WorldCorners() const {
    const auto [low, high] = Area();
    const auto corner = [&](float x, float y) { return Object()->ToWorld({x, y, 0}); };
    return {corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)};
}

Ref<Canvas> Widget::RootCanvas() const {
    const Ref<Canvas> nearest = Object()->GetInParents<Canvas>();
    return nearest ? nearest->Root() : nullptr;
}

// Solved with the x and y axes alone, since a scale of zero in z is common and leaves the matrix without an inverse.
std::optional<Vec2> Widget::ScreenToLocal(Vec2 pixel) const {
    const Ref<Canvas> canvas = RootCanvas();
    if (!canvas) return {};
    const Ray ray = canvas->ScreenRay(pixel);
    const Mat4& toWorld = Object()->LocalToWorld();
    const Vec3 right(toWorld[0]), up(toWorld[1]), toRay = ray.origin - Vec3(toWorld[3]);
    const auto volume = [&](const Vec3& a, const Vec3& b) { return glm::dot(glm::cross(a, b), ray.direction); };
    const float whole = volume(right, up);
    if (!std::isnormal(whole)) return {};
    // Cramer's rule for the point where the ray meets the widget's plane; the products with the
    // ray's direction cancel the distance along it. The divisor vanishes when the plane is seen
    // edge-on or x or y is scaled to zero, hence the check above.
    return Vec2(volume(toRay, up), volume(right, toRay)) / whole;
}

Vec2 Widget::LocalToScreen(Vec2 point) const { return RootCanvas()->WorldToScreen(Object()->ToWorld({point, 0})); }

bool Widget::ContainsScreenPoint(Vec2 pixel) const {
    const std::optional<Vec2> point = ScreenToLocal(pixel);
    return point && Area().Contains(*point);
}

GLINT_COMPONENT(Widget);

}  // namespace glint
