/// Mix-ins for components that want the touches on a widget. A touch goes to the nearest object, from the one hit
/// upwards, that has an enabled listener of the kind, and there to every such listener.
#pragma once

#include "engine/math/math.h"

namespace glint {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int touch = 0;
    Vec2 position, startPosition, delta;
    /// It ended without lifting, as one that the device cancels or that something coming up over the scene takes.
    bool canceled = false;
};

class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger has lifted, wherever it is, or something else has begun to drag with it.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger lifted where it had come down.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

class DragListener {
public:
    /// A finger has come down that may go on to drag.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In every frame of the drag, also when the finger is still.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragListener() = default;
};

}  // namespace glint
