/// The mix-in through which a component hears what the colliders of its own object touch.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace glint {

class Collider;
class SceneObject;

struct Contact {
    Ref<Collider> other;
    Ref<SceneObject> otherObject;  ///< The other collider's own object, even if its body is further up.
    Vec2 point;
    Vec2 normal;            ///< Points towards the receiver.
    Vec2 relativeVelocity;  ///< The other's minus the receiver's, before the bounce.
};

/// Calls come once per pair of colliders, to both sides, at the end of the physics step, so they may change anything.
/// A pair falls silent, without an exit, as soon as either collider is switched off or destroyed.
class ContactListener {
public:
    virtual void OnContactEnter(const Contact&) {}
    /// In every later step of the contact, unless the body is asleep.
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}

    /// At least one of the two is a trigger; neither needs a body.
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace glint
