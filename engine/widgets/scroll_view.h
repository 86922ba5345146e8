/// A window on content that is dragged, coasts on and springs back from its ends.
#pragma once

#include "engine/scene/signal.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/scroll_axis.h"
#include "engine/widgets/widget_component.h"

namespace glint {

/// Disabling it holds the content still and clipped; code can move it all the same.
class ScrollView final : public WidgetComponent, public DragListener {
public:
    Ref<Widget> content;      ///< By default the first child. It scrolls within its parent's rectangle.
    bool horizontal = false;  ///< It scrolls along one axis, and by default the vertical one.
    bool elastic = true;
    bool inertia = true;
    float wheelStep = 70;  ///< Canvas units to a notch of the mouse wheel.
    /// Faded in while more of the content lies beyond the view's lower (or left) edge, and its upper (or right) one,
    /// so that a list cut off at its edge shows that it goes on. Put them after the content, and they stay put.
    Ref<CanvasGroup> lowerHint, upperHint;
    /// With the normalised position. It comes late in the first frame, and in every frame in which that position
    /// has changed, by whatever cause.
    Signal<Vec2> valueChanged;

    static void Describe(TypeBuilder<ScrollView>& type);

    /// 0 shows the bottom or left end of the content and 1 the other; overscrolling goes beyond.
    float NormalizedPosition() const;
    /// Lays the content out first, so rows that were just added count. A real move stops any coasting.
    void SetNormalizedPosition(float position);
    bool IsDragging() const { return _drag.has_value(); }
    void StopMovement() { _velocity = 0; }

    bool TakesTouches() const override { return true; }

private:
    struct Drag {
        int touch;
        float origin;  ///< The pull, plus the finger's place along the axis; it stays the same as both change.
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnGrab(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    int AxisIndex() const { return horizontal ? 0 : 1; }
    Ref<Widget> Content() const;
    ScrollAxis Axis() const;
    /// How far the view's lower edge is past the content's, in canvas units.
    float Position() const;
    void MoveTo(float position);
    void ShowHints();

    std::optional<Drag> _drag;
    float _velocity = 0;
    std::optional<float> _announced;
};

}  // namespace glint
