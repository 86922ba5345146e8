/*
 * Scrubs a camera animation with a finger. During a drag, _offset is added to currentMapPosition
 * for display only; lifting the finger makes it permanent and starts a fling that OnFrame slows
 * down.
 */
#include "map/scroll/map_test_controller.h"

#include "engine/animation/animator.h"
#include "engine/host/application.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/input/quorvel_input_manager.h"

namespace glint {
namespace {

constexpr float FLING_FACTOR = 100;

/// At 1 a looping state would be back at its start.
float WithinFlight(float position) { return std::clamp(position, 0.f, 0.9999999f); }

}  // namespace

void MapTestController::Describe(TypeBuilder<MapTestController>& type) {
    type.Field("animator", &MapTestController::animator)
        .Field("dragSpeed", &MapTestController::dragSpeed)
        .Field("frameCounter", &MapTestController::frameCounter)
        .Field("inertiaSpeed", &MapTestController::inertiaSpeed)
        .Field("inertiaSensibility", &MapTestController::inertiaSensibility)
        .Field("currentMapPosition", &MapTestController::currentMapPosition);
}
GLINT_COMPONENT(MapTestController);

void MapTestController::OnCreate() {
    if (!animator) animator = Get<Animator>();
    QuorvelInputManager::Instance()->Drag.Connect(this, &MapTestController::OnDrag);
}

void MapTestController::OnDrag(const InputEventArgs& drag) {
    const Touch& finger = drag.gesture.finger;
    _touching = finger.IsDown();
    if (!_touching) {
        currentMapPosition += _offset;
        // The speed of the fling comes from the distance covered since _lastOffset was last taken.
        inertia = (_offset - _lastOffset) * FLING_FACTOR;
        // Cleared once it is part of the position, or OnFrame would count it twice.
        _offset = _lastOffset = 0;
    } else if (finger.phase == TouchPhase::Moved) {
        // Refreshes the reference only once in frameCounter + 1 moves, so a fling spans several
        // events: with 3, on every fourth.
        if (++_dragEvents > frameCounter) {
            _dragEvents = 0;
            _lastOffset = _offset;
        }
        // Measured from the gesture's start, as a share of the screen's height. Moving down the y
        // axis by 200 on a height of 1000 with a dragSpeed of 2 gives 0.1.
        _offset = (drag.gesture.startPosition.y - finger.position.y) / static_cast<float>(Screen::Height()) / dragSpeed;
    }
}

void MapTestController::OnFrame() {
    if (!_touching) {
        inertia = Lerp(inertia, 0, Time::Delta() * inertiaSpeed);
        currentMapPosition = WithinFlight(currentMapPosition + Time::Delta() * inertiaSensibility * inertia);
    }
    animator->Play("CameraMoveTest", 0, WithinFlight(currentMapPosition + _offset));
}

}  // namespace glint
