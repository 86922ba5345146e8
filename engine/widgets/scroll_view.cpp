#include "engine/widgets/scroll_view.h"

#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/layout.h"

namespace glint {
namespace {

/// Ahead of the game's components, so that whatever follows the position does so in the same frame.
constexpr int EXECUTION_ORDER = -800;
/// Less than this, in canvas units, is rounding and no movement.
constexpr float NEGLIGIBLE = 0.01f;
/// A throw takes the finger's speed over about this many seconds.
constexpr float THROW_MEMORY = 0.05f;
/// A hint fades in over this much content beyond its edge, in canvas units.
constexpr float HINT_FADE = 40;

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.ExecutionOrder(EXECUTION_ORDER)
        .Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("elastic", &ScrollView::elastic)
        .Field("inertia", &ScrollView::inertia)
        .Field("wheelStep", &ScrollView::wheelStep)
        .Field("lowerHint", &ScrollView::lowerHint)
        .Field("upperHint", &ScrollView::upperHint)
        .Field("valueChanged", &ScrollView::valueChanged)
        .Method("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
}

void ScrollView::OnCreate() {
    WidgetComponent::OnCreate();
    Object()->GetOrAdd<Clip>();
    content = Content();
}

void ScrollView::OnDisable() {
    _drag.reset();
    StopMovement();
}

Ref<Widget> ScrollView::Content() const {
    return content || Object()->Children().empty() ? content : Object()->Child(0)->GetOrAdd<Widget>();
}

ScrollAxis ScrollView::Axis() const {
    const float view = Content()->ParentArea().Size()[AxisIndex()];
    return {std::max(Content()->Size()[AxisIndex()] - view, 0.f), view, elastic};
}

float ScrollView::Position() const {
    const Widget& moved = *Content();
    const Rect view = moved.ParentArea();
    // Content smaller than the view rests where its pivot says.
    const Vec2 size = glm::max(moved.Size(), view.Size());
    return (view.min - (Vec2(moved.Object()->LocalPosition()) - size * moved.Pivot()))[AxisIndex()];
}

void ScrollView::MoveTo(float position) {
    Vec2 at = Content()->AnchoredPosition();
    at[AxisIndex()] += Position() - position;
    Content()->SetAnchoredPosition(at);
}

float ScrollView::NormalizedPosition() const {
    const float range = Axis().range;
    return range > NEGLIGIBLE ? Position() / range : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    LayOut(*Object());
    const float target = position * Axis().range;
    if (!std::isfinite(target) || std::abs(target - Position()) < NEGLIGIBLE) return;
    MoveTo(target);
    StopMovement();
}

void ScrollView::OnFrame() {
    if (_drag || !Content()) return;
    const ScrollAxis axis = Axis();
    float position = Position();
    if (_velocity == 0 && std::abs(axis.Overscroll(position)) < NEGLIGIBLE) return;
    axis.Coast(position, _velocity, Time::RealDelta());
    MoveTo(position);
}

void ScrollView::OnLateFrame() {
    if (!Content()) return;
    ShowHints();
    const float position = NormalizedPosition();
    if (_announced && std::abs(position - *_announced) * Axis().range < NEGLIGIBLE) return;
    _announced = position;
    valueChanged.Emit(horizontal ? Vec2(position, 0) : Vec2(0, position));
}

void ScrollView::ShowHints() {
    const float range = Axis().range, position = range > NEGLIGIBLE ? Position() : 0;
    const auto show = [](const Ref<CanvasGroup>& hint, float beyond) {
        if (hint) hint->alpha = std::clamp(beyond / HINT_FADE, 0.f, 1.f);
    };
    show(lowerHint, position);
    show(upperHint, range - position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The drag takes hold where the finger was as this frame began, so that a quick flick, which may cross the
    // threshold and reach its end within one frame, moves the content as far as the finger went and throws it on.
    std::optional<Vec2> finger = GetWidget()->ScreenToLocal(event.position - event.delta);
    if (!finger) finger = GetWidget()->ScreenToLocal(event.position);
    if (finger && !_drag && Content()) _drag = Drag{event.touch, Axis().PullFor(Position()) + (*finger)[AxisIndex()]};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> finger = GetWidget()->ScreenToLocal(event.position);
    if (!finger || !_drag || _drag->touch != event.touch) return;
    const float position = Axis().Resist(_drag->origin - (*finger)[AxisIndex()]), seconds = Time::RealDelta();
    if (inertia && seconds > 0) {
        _velocity = Lerp(_velocity, (position - Position()) / seconds, 1 - std::exp(-seconds / THROW_MEMORY));
    }
    MoveTo(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (!_drag || _drag->touch != event.touch) return;
    _drag.reset();
    // A finger that never lifted threw nothing: the content stops where it is, or springs back from beyond an end.
    if (event.canceled) StopMovement();
}

void ScrollView::OnWheel(float notches) {
    if (_drag || wheelStep == 0 || !Content()) return;
    MoveTo(std::clamp(Position() + notches * (horizontal ? -wheelStep : wheelStep), 0.f, Axis().range));
    StopMovement();
}

GLINT_COMPONENT(ScrollView);

}  // namespace glint
