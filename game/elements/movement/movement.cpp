/*
 * Movements are functions of elapsed time, measured from the state that OnStart records. A
 * controller's callback calls MovementUpdate, and PeriodicMovement turns the time into a phase,
 * hands it to MoveTo and pauses at the ends. Subclasses that override OnStart must call the base
 * first, or they are neither connected nor given their starting rotation and bodies.
 */
#include "elements/movement/movement.h"

#include "engine/host/log.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "map/map_controller.h"
#include "play/controller/game_controller.h"

namespace glint {

void Movement::Describe(TypeBuilder<Movement>& type) { type.Field("moveRigidbodies", &Movement::moveRigidbodies); }

void Movement::OnStart() {
    // The game's controller takes precedence. With neither present, nothing calls MovementUpdate.
    if (GameController::instance) {
        GameController::instance->movementCallback.Connect(this, &Movement::MovementUpdate);
    } else if (MapController::instance) {
        MapController::instance->movementCallback.Connect(this, &Movement::MovementUpdate);
    }
    _localRotation = Object()->LocalRotation();
    for (const Ref<Body>& body : Object()->GetAllInChildren<Body>())
        childRigidbodies.emplace_back(body, body->Position());
}

Quat Movement::GetRotation() const {
    return Object()->Parent() ? Object()->Parent()->Rotation() * _localRotation : _localRotation;
}

void Movement::Wait(float time) {
    // Zero leaves a wait that is already running as it was.
    if (time == 0) return;
    _timeWaited = 0;
    _timeToWait = time;
}

bool Movement::IsWaiting() {
    // The time counts only when this is called, and the wait ends on the call after the limit is
    // passed. A wait of 1 with frames of 0.25 gives true five times, then false.
    if (_timeToWait == 0 || _timeWaited > _timeToWait) return false;
    _timeWaited += Time::Delta();
    return true;
}

void Movement::MoveBodies(const std::function<Vec2(Vec2)>& place) const {
    for (const auto& [body, start] : childRigidbodies) {
        // A body may have gone since the start, so each reference is tested.
        if (body) body->MovePosition(place(start));
    }
}

void Movement::TurnTo(float degrees) const {
    if (!moveRigidbodies) return Object()->SetLocalRotation(_localRotation * Euler(0, 0, degrees));
    const Vec2 centre = Object()->Position2D();
    // Each place is worked out from the starting one, so repeated turns do not add up rounding
    // errors.
    MoveBodies([&](Vec2 start) { return centre + Rotated(start - centre, degrees); });
}

void PeriodicMovement::Describe(TypeBuilder<PeriodicMovement>& type) {
    type.Extends<Movement>()
        .Field("startOffset", &PeriodicMovement::startOffset)
        .Field("period", &PeriodicMovement::period)
        .Field("timeToStop", &PeriodicMovement::timeToStop)
        .Field("smoothness", &PeriodicMovement::smoothness)
        .Field("startDelay", &PeriodicMovement::startDelay);
}

void PeriodicMovement::OnStart() {
    Movement::OnStart();
    // This only reports it; MovementUpdate then returns early, before it would divide by zero.
    if (period == 0) Log::Error("{} has no period", Address());
    Wait(startDelay);
}

void PeriodicMovement::MovementUpdate() {
    if (period == 0 || IsWaiting()) return;
    // With a period of 2 and no offset, the phase is 0.5 at time 0 and 1 after one second. A
    // startOffset of 1 begins at phase 0, an end.
    const float phase = _t / period + 0.5f - startOffset / 2;
    MoveTo(phase);
    // The end counts once it has been passed, and the time stands still in that frame.
    if (phase > _nextEnd) {
        ++_nextEnd;
        Wait(timeToStop);
    } else {
        _t += RunsBackwards() ? -Time::Delta() : Time::Delta();
    }
}

// Blends a straight line with a sine. A progress of 0.75 gives 0.5 on the line and 0.71 on the
// sine, so a smoothness of 0.5 gives about 0.6.
float PeriodicMovement::Smoothed(float progress, float easedSign) const {
    return Lerp(2 * progress - 1, easedSign * std::sin((progress - 0.5f) * PI), smoothness);
}

}  // namespace glint
