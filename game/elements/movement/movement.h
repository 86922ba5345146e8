/// The bases of the components that keep an object moving on its own.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace glint {

class Body;

/// The level's or the map's controller drives it once a frame, and so can freeze it. Undo does not turn it back.
class Movement : public Component {
public:
    /// Moves the bodies on and below the object through the physics, in place of the object itself.
    bool moveRigidbodies = false;

    static void Describe(TypeBuilder<Movement>& type);

    virtual void MovementUpdate() = 0;
    /// The object's world rotation as it was before it moved.
    virtual Quat GetRotation() const;
    void Wait(float time);

    void OnStart() override;

protected:
    /// Counts a wait down; true while it lasts.
    bool IsWaiting();
    /// Sends each body to the place that `place` makes of the one it started at.
    void MoveBodies(const std::function<Vec2(Vec2 start)>& place) const;
    /// Turns the object, or carries its bodies around it, by that much from the start.
    void TurnTo(float degrees) const;

    Quat _localRotation;
    float _t = 0;

private:
    std::vector<std::pair<Ref<Body>, Vec2>> childRigidbodies;
    float _timeWaited = 0;
    float _timeToWait = 0;
};

/// Goes from end to end. Its phase is a whole number at each end, and starts at 0.5, in the middle.
class PeriodicMovement : public Movement {
public:
    /// Sets the phase back by half of this.
    float startOffset = 0;
    /// Seconds from one end to the other.
    float period = 1;
    /// The pause at each end.
    float timeToStop = 0;
    /// From 0, a steady speed, to 1, easing like a pendulum.
    float smoothness = 0;
    float startDelay = 0;

    static void Describe(TypeBuilder<PeriodicMovement>& type);

    void MovementUpdate() final;
    void OnStart() override;

protected:
    virtual void MoveTo(float phase) = 0;
    virtual bool RunsBackwards() const { return false; }
    /// Takes a progress from 0 to 1 to a position from -1 to 1. `easedSign` applies to the eased share only.
    float Smoothed(float progress, float easedSign = 1) const;

private:
    int _nextEnd = 1;
};

}  // namespace glint
