/*
 * Moves the camera's rig in depth to follow an invisible scroll view. Each frame the wheel is
 * applied to the scroll value first, then that value is mapped to a depth and written to the rig.
 * Listeners hear of the movement through the CameraDrag broadcast, which each change of the scroll
 * value sends.
 */
#include "map/scroll/map_drag_linear.h"

#include "core/bus/messenger.h"
#include "core/helpers/math_utils.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "map/events.h"
#include "map/map_controller.h"
#include "map/screen/map_ui_controller.h"
#include "play/dialogs/popover_scroll_framerate.h"

namespace glint {
namespace {

constexpr float DRAG_THRESHOLD = 0.1f;
/// A notch covers several levels, so the camera glides there: at this rate a second, and the last little bit at once.
constexpr float WHEEL_RESPONSE = 9, WHEEL_REMAINDER = 1e-4f;

}  // namespace

void MapDragLinear::Describe(TypeBuilder<MapDragLinear>& type) {
    type.Field("scrollRect", &MapDragLinear::scrollRect)
        .Field("minPos", &MapDragLinear::minPos)
        .Field("maxPos", &MapDragLinear::maxPos)
        .Field("scrollSpeedFactor", &MapDragLinear::scrollSpeedFactor)
        .Field("elasticQuantity", &MapDragLinear::elasticQuantity)
        .Field("elasticPower", &MapDragLinear::elasticPower)
        .Field("levelPositionOffset", &MapDragLinear::levelPositionOffset)
        .Method("BroadcastCameraDrag", &MapDragLinear::BroadcastCameraDrag);
}
GLINT_COMPONENT(MapDragLinear);

void MapDragLinear::OnStart() {
    Messenger::AddListener(events::UserInfoLoaded, this, &MapDragLinear::OnUserInfoLoaded);
    // Comes before ScrollToPlayer, since the mapping from scroll to depth needs elasticPortion.
    RecalculateDragValues();
    scrollRect->valueChanged.Connect(this, [this](Vec2) { BroadcastCameraDrag(); });
    PopoverScrollFramerate::AddTo(scrollRect, MapController::instance.Get());
    ScrollToPlayer();
    BroadcastCameraDrag();
}

void MapDragLinear::RecalculateDragValues() {
    const float height = (maxPos - minPos) * scrollSpeedFactor;
    if (scrollRect) scrollRect->content->SetSizeDelta({0, height});
    // With the defaults the height is 327.5 * 8.8 = 2882, so each margin is 40 / 2882, about 0.014
    // of the range. An empty range gets no margin, which avoids a division by zero.
    elasticPortion = height > 0 ? elasticQuantity / height : 0;
}

float MapDragLinear::GetActualPosition(float scrollValue) const {
    using MathUtils::RemapClamped;
    // With the defaults, a scroll of 0 gives about 0.014, -0.25 half of that, and -0.5 or less
    // gives 0. Overscroll thus eats into the margin and cannot push the camera beyond minPos or
    // maxPos.
    if (scrollValue < 0) return RemapClamped(scrollValue, -elasticPower, 0, 0, elasticPortion);
    if (scrollValue > 1) return RemapClamped(scrollValue, 1, 1 + elasticPower, 1 - elasticPortion, 1);
    return Lerp(elasticPortion, 1 - elasticPortion, scrollValue);
}

void MapDragLinear::SetDepth(float z) { Object()->SetLocalPosition({Vec2(Object()->LocalPosition()), z}); }

void MapDragLinear::BroadcastCameraDrag() { Messenger::Broadcast(events::CameraDrag); }

void MapDragLinear::ScrollToPlayer() {
    const float value = MapController::instance->GetInitialCameraPosition(minPos, maxPos, levelPositionOffset);
    scrollRect->SetNormalizedPosition(value);
    SetDepth(DepthAt(value));
}

void MapDragLinear::OnUserInfoLoaded() {
    ScrollToPlayer();
    Schedule("BroadcastCameraDrag", 0.3f);
}

void MapDragLinear::OnFrame() {
    FollowWheel();
    const float z = DepthAt(scrollRect->NormalizedPosition());
    // Compares with the depth of the previous frame, so it must come before SetDepth.
    drag = std::abs(z - Object()->LocalPosition().z) > DRAG_THRESHOLD;
    SetDepth(z);
}

bool MapDragLinear::IsScrollFree() const {
    return scrollRect->IsLive() && scrollRect->Object()->GetInParents<Canvas>()->IsEnabled() &&
           !scrollRect->IsDragging() && !MapUIController::IsDialogUp();
}

void MapDragLinear::FollowWheel() {
    if (Input::Wheel() == 0 && _wheelAhead == 0) return;
    const float value = scrollRect->NormalizedPosition();
    // Adds new notches to what is left of earlier ones. The clamp keeps the wheel from
    // overscrolling.
    const float goal = Clamp01(value + _wheelAhead + Input::Wheel() * mouseScrollWheelFactor);
    _wheelAhead = 0;
    // If a dialog or a finger has the scroll, the rest of the glide is dropped and does not resume
    // later.
    if (IsScrollFree()) {
        // The exponential makes the glide independent of the frame rate. One notch from 0.5 aims
        // at about 0.4714; after 1/60 of a second 86% of the way remains, so the scroll stands
        // near 0.496.
        const float remainder = (goal - value) * std::exp(-WHEEL_RESPONSE * Time::RealDelta());
        if (std::abs(remainder) > WHEEL_REMAINDER) _wheelAhead = remainder;
        scrollRect->SetNormalizedPosition(goal - _wheelAhead);
    }
    // Raises the frame rate only while a glide is unfinished, then hands the choice back to the
    // map.
    _wheelAhead != 0 ? Time::SetTargetFrameRate(MapController::MOVING_FRAME_RATE)
                     : MapController::instance->SetTargetFrameRate();
}

}  // namespace glint
