/// For trying out a camera flight: dragging scrubs through the animator's state "CameraMoveTest".
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Animator;
struct InputEventArgs;

class MapTestController final : public Component {
public:
    Ref<Animator> animator;  ///< By default the one on this object.
    /// Screen heights of dragging to the whole flight.
    float dragSpeed = 10;
    /// A fling's speed is measured over at most this many drag events.
    int frameCounter = 5;
    float inertiaSpeed = 2, inertiaSensibility = 0.1f;
    float currentMapPosition = 0;

    static void Describe(TypeBuilder<MapTestController>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDrag(const InputEventArgs& drag);

    bool _touching = false;
    int _dragEvents = 0;
    float _offset = 0, _lastOffset = 0;
    float inertia = 0;
};

}  // namespace glint
