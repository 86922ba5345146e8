/*
 * Keeps a value between two ends and shows it by moving anchors. A press or drag becomes a local
 * point, then a fraction of the track, then a call to SetValue, which clamps, re-anchors and
 * announces.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/type_builder.h"

namespace glint {
namespace {

void AnchorAlong(Widget& widget, int axis, float from, float to) {
    Vec2 min = widget.AnchorMin(), max = widget.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    widget.SetAnchors(min, max);
}

}  // namespace

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Extends<Control>()
        .Field("value", &Slider::_value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("vertical", &Slider::vertical)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("valueChanged", &Slider::valueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // The exchange returns the old value, so a request that clamps to it ends here: at 1 in a
    // range of 0 to 1, setting 1.5 emits nothing.
    if (std::exchange(_value, Clamped(value)) == Clamped(value)) return;
    Arrange();
    valueChanged.Emit(_value);
}

void Slider::Arrange() {
    if (fill) AnchorAlong(*fill, vertical, 0, NormalizedValue());
    if (handle) AnchorAlong(*handle, vertical, NormalizedValue(), NormalizedValue());
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = GetWidget()->ScreenToLocal(event.position);
    if (!point || !Answers()) return;
    const Rect track = GetWidget()->Area();
    // As an index, false is x and true is y.
    const int axis = vertical;
    SetNormalizedValue(InverseLerp(track.min[axis], track.max[axis], (*point)[axis]));
}

GLINT_COMPONENT(Slider);

}  // namespace glint
