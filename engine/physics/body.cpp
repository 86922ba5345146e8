/*
 * Turns impulses into velocity and into orders for the next step, and enters the body in the
 * solver or takes it out as it is switched on or off.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/type_builder.h"

namespace glint {

void Body::Describe(TypeBuilder<Body>& type) {
    type.Field("kinematic", &Body::kinematic)
        .Field("mass", &Body::mass)
        .Field("gravityScale", &Body::gravityScale)
        .Field("linearDrag", &Body::linearDrag)
        .Field("angularDrag", &Body::angularDrag)
        .Field("fixedRotation", &Body::fixedRotation)
        .Field("bullet", &Body::bullet)
        .Field("canSleep", &Body::canSleep);
}

void Body::AddImpulse(Vec2 impulse) {
    if (!kinematic) velocity += impulse / std::max(mass, SolverBody::LEAST_MASS);
}

void Body::AddImpulseAt(Vec2 impulse, Vec2 point) {
    AddImpulse(impulse);
    // The velocity has already changed; this records the push and its moment about the object's
    // position. An impulse of (0, 2) at a lever of (3, 0) adds a moment of 6.
    if (!kinematic) _orders.impulse.Add(impulse, point - Position());
}

void Body::OnEnable() {
    PhysicsWorld::Get().solver.Add(*this);
    InvalidateColliders();
}

void Body::OnDisable() {
    PhysicsWorld::Get().solver.Remove(*this);
    InvalidateColliders();
    velocity = Vec2(0);
    angularVelocity = 0;
    // Pushes and a destination left from before the switch-off must not act after the next
    // switch-on.
    _orders = {};
    _asleep = false;
}

void Body::InvalidateColliders() const {
    // Which body a collider below belongs to may change as this one comes or goes.
    for (const Ref<Collider>& collider : Object()->GetAllInChildren<Collider>()) collider->Invalidate();
}

GLINT_COMPONENT(Body);

}  // namespace glint
