/*
 * Carries one body's transform, settings and motion into its Box2D counterpart before a step, and
 * the solved pose and velocities back afterwards. The pose and transform version last exchanged
 * are remembered, which is how a move made by the game is told from the solver's own. Preparation
 * runs in order: a teleport first, then type and mass, then velocities and forces, which rely on
 * both.
 */
#include "engine/physics/solver_body.h"

#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/physics/collider_index.h"

namespace glint {
namespace {

constexpr float SAME_PLACE = 1e-5f;
/// Per unit of mass.
constexpr float SHAPELESS_INERTIA = 1;
constexpr float LEAST_INERTIA = 1e-4f;

}  // namespace

Pose Pose::Of(const SceneObject& object) {
    const Vec3 right = object.Right();
    return {object.Position2D(), std::atan2(right.y, right.x)};
}

bool Pose::IsNear(const Pose& other) const {
    return glm::distance(position, other.position) < SAME_PLACE && std::abs(radians - other.radians) < SAME_PLACE;
}

SolverBody::SolverBody(b2World& world, Body& body)
    : _body(body), _pose(Pose::Of(*body.Object())), _transformVersion(body.Object()->TransformVersion()) {
    b2BodyDef definition;
    // Every body starts kinematic, and ApplySettings retypes a dynamic one when it is first
    // prepared.
    definition.type = b2_kinematicBody;
    definition.position = ToSolver(_pose.position);
    definition.angle = _pose.radians;
    _handle = world.CreateBody(&definition);
}

void SolverBody::Prepare(float seconds) {
    FollowTransform();
    ApplySettings();
    ApplyMotion(seconds);
}

void SolverBody::FollowTransform() {
    const SceneObject& object = *_body.Object();
    if (_transformVersion == object.TransformVersion()) return;
    _transformVersion = object.TransformVersion();
    const Pose pose = Pose::Of(object);
    // The version also changes for moves that leave the pose as it was, and those must not wake
    // the body or break its joints.
    if (pose.IsNear(_pose)) return;
    _pose = pose;
    _handle->SetTransform(ToSolver(pose.position), pose.radians);
    _body.Wake();
    // The joints would pull it back; they take hold anew before the step.
    while (b2JointEdge* edge = _handle->GetJointList()) {
        *reinterpret_cast<b2Joint**>(edge->joint->GetUserData().pointer) = nullptr;
        // Box2D calls the destruction listener only for joints lost with a body, so the solver's
        // entry is cleared by hand before this. The list head is read afresh each time, as its
        // edge dies with the joint.
        _handle->GetWorld()->DestroyJoint(edge->joint);
    }
}

void SolverBody::ApplySettings() {
    const b2BodyType type = _body.kinematic ? b2_kinematicBody : b2_dynamicBody;
    if (type != _handle->GetType() || _body.fixedRotation != _handle->IsFixedRotation()) {
        _handle->SetType(type);
        _handle->SetFixedRotation(_body.fixedRotation);
        // Retyping drops all contacts, and only a teleport has them found again before the step.
        _handle->SetTransform(_handle->GetPosition(), _handle->GetAngle());
        _body.Wake();
        MarkReshaped();
    }
    if (_body.kinematic) return;
    if (_appliedMass != _body.mass) ApplyMass();
    _handle->SetGravityScale(_body.gravityScale);
    _handle->SetLinearDamping(_body.linearDrag);
    _handle->SetAngularDamping(_body.angularDrag);
    _handle->SetBullet(_body.bullet);
    _handle->SetSleepingAllowed(_body.canSleep);
    if (!_body._asleep && !_handle->IsAwake()) _handle->SetAwake(true);
}

/// The mass is the authored one; the shapes only say how it is spread.
void SolverBody::ApplyMass() {
    float area = 0, inertia = 0;
    Vec2 moment;
    for (const b2Fixture* fixture = _handle->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        // With density 1 the mass of a part is its area, and its inertia is taken about the body's
        // origin.
        fixture->GetShape()->ComputeMass(&part, 1);
        area += part.mass;
        moment += FromSolver(part.center) * part.mass;
        inertia += part.I;
    }
    const Vec2 centre = area > 0 ? moment / area : Vec2(0);
    // Box2D subtracts the centre's share from the inertia and needs a positive rest. A unit square
    // centred at (2, 0) has a spread of 4.17; with mass 3 that is 12.5, less 12 for the offset,
    // leaving 0.5. The lower bound keeps a rest for thin shapes.
    const float spread =
        area > 0 ? std::max(inertia / area, glm::dot(centre, centre) + LEAST_INERTIA) : SHAPELESS_INERTIA;
    const float mass = std::max(_body.mass, LEAST_MASS);
    const b2MassData whole{mass, ToSolver(centre), mass * spread};
    _handle->SetMassData(&whole);
    _appliedMass = _body.mass;
}

void SolverBody::ApplyMotion(float seconds) {
    const Body::Orders& orders = _body._orders;
    Vec2 velocity = _body.kinematic ? Vec2(0) : _body.velocity;
    // The velocity that arrives in exactly one step: from 1 to 1.5 in 0.02 s is 25. It needs
    // seconds above 0, which PhysicsWorld::Step ensures.
    if (orders.destination) velocity = (*orders.destination - _pose.position) / seconds;
    const float spin = _body.kinematic || _body.fixedRotation ? 0 : Radians(_body.angularVelocity);
    // Setting a velocity restarts the wait for sleep, so an unchanged one is left alone.
    if (velocity != FromSolver(_handle->GetLinearVelocity())) _handle->SetLinearVelocity(ToSolver(velocity));
    // The tolerance absorbs rounding between degrees and radians. Zero is always passed on, which
    // clears small remainders and does not wake the body.
    if (std::abs(spin - _handle->GetAngularVelocity()) > SAME_PLACE || spin == 0) _handle->SetAngularVelocity(spin);
    if (_body.kinematic) return;

    // Moments are taken about the centre of mass, which may lie away from the object's position.
    const Vec2 lever = FromSolver(_handle->GetWorldCenter()) - _pose.position;
    const Vec2 force = orders.centralForce + orders.force.total;
    _handle->ApplyForceToCenter(ToSolver(force), force != Vec2(0));
    _handle->ApplyTorque(orders.force.MomentAbout(lever), false);
    _handle->ApplyAngularImpulse(orders.impulse.MomentAbout(lever), false);
}

bool SolverBody::IsMoving() const { return !_body.kinematic || _body._orders.destination; }

void SolverBody::WriteBack() {
    const std::optional<Vec2> destination = _body._orders.destination;
    SceneObject& object = *_body.Object();
    // A kinematic body gets here only with a destination, since IsMoving leaves out the others.
    if (_body.kinematic) {
        // The solver caps the distance per step, and rounds.
        _handle->SetTransform(ToSolver(*destination), _handle->GetAngle());
    } else {
        // The velocity of a move to a destination belongs to that order, so it does not replace
        // the body's own.
        if (!destination) _body.velocity = FromSolver(_handle->GetLinearVelocity());
        _body.angularVelocity = Degrees(_handle->GetAngularVelocity());
        _body._asleep = !_handle->IsAwake();
    }
    object.SetPosition2D(FromSolver(_handle->GetPosition()));
    // Takes the short way round: from 170 to -170 degrees is a turn of 20. Applying just the
    // difference about z keeps any tilt the object has.
    const float turn = DeltaAngle(Degrees(Pose::Of(object).radians), Degrees(_handle->GetAngle()));
    if (std::abs(Radians(turn)) > SAME_PLACE) object.SetRotation(AngleAxis(turn, {0, 0, 1}) * object.Rotation());
    // Read back after writing, so that the next FollowTransform does not take this change for a
    // teleport.
    _pose = Pose::Of(object);
    _transformVersion = object.TransformVersion();
}

void SolverBody::ForgetOrders() { _body._orders = {}; }

}  // namespace glint
