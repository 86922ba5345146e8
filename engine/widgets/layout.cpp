/*
 * Settles rectangles from the top of a branch down: a widget is fitted, placed in its parent's
 * area, and then arranges its children by giving them cells that their own placing picks up. Sizes
 * come the other way, since a group measures its members through ContentSize, which may reach
 * further groups inside them. Widths are settled before heights, because wrapped content needs its
 * width to know its height. Rows and columns share one line algorithm; the grid deals out equal
 * cells.
 */
#include "engine/widgets/layout.h"

#include <numeric>

#include "engine/render/text/text_block.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/fitters.h"

namespace glint {
namespace {

// An object without a widget hands the area on unchanged, so widgets below it still relate to the
// nearest one above. Arrange must follow Place because it reads the widget's new area, and must
// precede the children, whose Place uses the cells it sets.
void LayOutWithin(SceneObject& object, Rect area) {
    if (const Ref<Widget> widget = object.Get<Widget>()) {
        ForEachEnabled(object, [](WidgetComponent& component) { component.Fit(); });
        area = widget->Place(area);
        ForEachEnabled(object, [](WidgetComponent& component) { component.Arrange(); });
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsSelfActive()) LayOutWithin(*child, area);
    }
}

const LayoutElement* ElementOf(const Widget& widget) {
    const Ref<LayoutElement> element = widget.Get<LayoutElement>();
    return element && element->IsEnabled() ? element.Get() : nullptr;
}

/// The size that the author gave a child.
std::optional<float> FixedSize(const Widget& widget, int axis, float width) {
    // An enabled layout element comes first, and a preferred size of 0 counts as an answer; then a
    // fitter that governs the axis, then a positive size of the widget's own.
    if (const LayoutElement* element = ElementOf(widget)) {
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        if (preferred >= 0) return preferred;
    }
    const Ref<ContentFitter> fitter = widget.Get<ContentFitter>();
    if (fitter && fitter->Governs(axis)) return ContentSize(*widget.Object(), axis, width);
    return widget.SizeDelta()[axis] > 0 ? std::optional(widget.SizeDelta()[axis]) : std::nullopt;
}

/// What a child asks of its line.
struct Wish {
    float size, flex;
};

Wish WishOf(const Widget& widget, int axis, float width) {
    const std::optional<float> fixed = FixedSize(widget, axis, width);
    const float size = fixed ? *fixed : ContentSize(*widget.Object(), axis, width);
    const LayoutElement* element = ElementOf(widget);
    if (element && element->flex > 0) return {size, element->flex};
    // Something with neither a size nor content takes one share of the rest. Text is excluded, or
    // a label would spring open whenever its string is empty.
    return {size, !fixed && size == 0 && !widget.Get<TextBlock>() ? 1.f : 0.f};
}

// Sizes 100, 0 and 50 with flex 0, 1 and 1 in a room of 250 leave 100, or 50 per flex: 100, 50 and
// 100. In a room of 75 all are halved and flex adds nothing: 50, 0 and 25.
std::vector<float> Share(const std::vector<Wish>& wishes, float room) {
    float wanted = 0, flex = 0;
    for (const Wish& wish : wishes) wanted += wish.size, flex += wish.flex;
    const float squeeze = wanted > room ? room / wanted : 1;
    const float perFlex = flex > 0 && wanted < room ? (room - wanted) / flex : 0;
    std::vector<float> sizes;
    for (const Wish& wish : wishes) sizes.push_back(wish.size * squeeze + wish.flex * perFlex);
    return sizes;
}

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.f); }

}  // namespace

void LayOut(SceneObject& branch) {
    const Ref<Widget> above = branch.Parent() ? branch.Parent()->GetInParents<Widget>() : nullptr;
    LayOutWithin(branch, above ? above->Area() : Rect{});
}

float ContentSize(const SceneObject& object, int axis, float width) {
    float size = 0;
    ForEachEnabled(object, [&](const WidgetComponent& component) {
        size = std::max(size, axis == 0 ? component.PreferredWidth() : component.PreferredHeight(width));
    });
    return size;
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flex", &LayoutElement::flex)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("align", &LayoutGroup::align);
}

std::vector<Ref<Widget>> LayoutGroup::Members() const {
    std::vector<Ref<Widget>> members;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        const Ref<Widget> widget = child->Get<Widget>();
        if (!widget || !child->IsSelfActive()) continue;
        const LayoutElement* element = ElementOf(*widget);
        if (element && element->ignoreLayout) {
            // Without a cell, Place goes back to the child's own anchors. Measuring calls this
            // method too, so it can happen before any arranging.
            widget->LeaveCell();
        } else {
            members.push_back(widget);
        }
    }
    return members;
}

void LineLayout::Describe(TypeBuilder<LineLayout>& type) {
    type.Extends<LayoutGroup>().Field("spacing", &LineLayout::spacing).Field("expand", &LineLayout::expand);
}

std::vector<float> LineLayout::Sizes(const std::vector<Ref<Widget>>& members, int axis, float room,
                                     const std::vector<float>& widths) const {
    std::vector<float> across;
    std::vector<Wish> along;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float width = axis == 0 ? 0 : widths[i];
        if (axis == _axis) {
            along.push_back(WishOf(*members[i], axis, width));
        } else {
            across.push_back(FixedSize(*members[i], axis, width).value_or(room));
        }
    }
    // Gaps come off the room first. Sizes across the line are not squeezed, so a fixed one may
    // exceed the room.
    return axis == _axis ? Share(along, std::max(room - Gaps(members.size()), 0.f)) : across;
}

float LineLayout::Preferred(const std::vector<Ref<Widget>>& members, int axis, const std::vector<float>& widths) const {
    float extent = axis == _axis ? Gaps(members.size()) : 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float size = WishOf(*members[i], axis, axis == 0 ? 0 : widths[i]).size;
        extent = axis == _axis ? extent + size : std::max(extent, size);
    }
    return extent + padding.Total()[axis];
}

float LineLayout::PreferredWidth() const { return Preferred(Members(), 0, {}); }

float LineLayout::PreferredHeight(float width) const {
    const std::vector<Ref<Widget>> members = Members();
    // Heights are asked at the widths that Arrange would hand out in this width, so wrapped text
    // is measured as it will be laid out.
    return Preferred(members, 1, Sizes(members, 0, width - padding.Total().x, {}));
}

void LineLayout::Arrange() {
    const std::vector<Ref<Widget>> members = Members();
    if (members.empty()) return;
    const Rect inner = padding.Shrink(GetWidget()->Area());
    const std::vector<float> widths = Sizes(members, 0, inner.Width(), {});
    const std::vector<float> heights = Sizes(members, 1, inner.Height(), widths);

    // Everything here is measured rightwards and downwards from the top left.
    const Vec2 lean(FractionOf(align).x, 1 - FractionOf(align).y);
    // In a row 300 wide, two members of 100 with spacing 10 leave 90 spare. Expanded, each gets 45
    // around it: the first starts at 22.5 and the second at 177.5. Otherwise centring starts the
    // first at 45.
    const float spare = inner.Size()[_axis] - Sum(_axis == 0 ? widths : heights) - Gaps(members.size());
    const float spread = expand ? spare / members.size() : 0;
    float cursor = expand ? spread / 2 : spare * lean[_axis];
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Vec2 size(widths[i], heights[i]);
        Vec2 offset = (inner.Size() - size) * lean;
        offset[_axis] = cursor;
        const Vec2 low(inner.min.x + offset.x, inner.max.y - offset.y - size.y);
        members[i]->SetCell(*this, {low, low + size});
        cursor += size[_axis] + spacing + spread;
    }
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Extends<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("rows", &GridLayout::rows);
}

int GridLayout::ColumnCount(int cells, float width) const {
    if (columns > 0) return columns;
    if (rows > 0) return std::max((cells + rows - 1) / rows, 1);
    // The last column needs no spacing after it, so one is added before dividing: a width of 320,
    // cells of 100 and spacing 10 give 330 / 110 = 3. The small extra keeps rounding from losing
    // that third column.
    const float fitting = (width - padding.Total().x + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.f);
    // Capping by the cell count also makes the infinite width from PreferredWidth finite before it
    // becomes an integer. At least 1 is returned because callers divide by it.
    return std::max(FloorToInt(std::min<float>(fitting, cells)), 1);
}

Vec2 GridLayout::Extent(float width) const {
    const int cells = static_cast<int>(Members().size()), across = ColumnCount(cells, width);
    const Vec2 count(across, (cells + across - 1) / across);
    return glm::max(count * (cellSize + spacing) - spacing, 0.f);
}

void GridLayout::Arrange() {
    const std::vector<Ref<Widget>> members = Members();
    const Rect area = GetWidget()->Area(), inner = padding.Shrink(area);
    const int cells = static_cast<int>(members.size()), across = ColumnCount(cells, area.Width());
    const Vec2 extent = Extent(area.Width());
    // The lower left corner of the top left cell; later rows step down from it.
    const Vec2 first = inner.min + (inner.Size() - extent) * FractionOf(align) + Vec2(0, extent.y - cellSize.y);
    for (int i = 0; i < cells; ++i) {
        const Vec2 low = first + Vec2(i % across, -(i / across)) * (cellSize + spacing);
        members[i]->SetCell(*this, {low, low + cellSize});
    }
}

GLINT_COMPONENT(LayoutElement);
GLINT_COMPONENT(RowLayout);
GLINT_COMPONENT(ColumnLayout);
GLINT_COMPONENT(GridLayout);

}  // namespace glint
