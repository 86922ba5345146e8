/*
 * Mirrors live bodies, solid colliders and joints into a Box2D world and writes the results back
 * to the scene. Colliders are updated first; a step then prepares the bodies, connects joints that
 * have no hold, solves, and writes back. Fixtures and joints carry pointers to their engine-side
 * records in their user data, which the callbacks use to filter pairs and to clear handles that
 * Box2D destroys itself.
 */
#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/fixtures.h"
#include "engine/physics/joint.h"

namespace glint {
namespace {

constexpr int VELOCITY_PASSES = 8;
constexpr int POSITION_PASSES = 3;
/// A welded group hangs many bodies on one light hub, and wobbles when struck unless it gets this many times more.
constexpr int JOINT_EFFORT = 10;

int Depth(const SceneObject& object) { return object.Parent() ? Depth(*object.Parent()) + 1 : 0; }

Vec2 WorldPoint(const Component& component, Vec2 local) { return Vec2(component.Object()->ToWorld({local, 0})); }

template <class Definition>
Definition Anchored(b2Body& other, Vec2 otherAnchor, b2Body& own, Vec2 ownAnchor) {
    Definition definition;
    definition.Initialize(&other, &own, ToSolver(ownAnchor));
    // Initialize derives both local anchors from the one point. Replacing the other body's anchor
    // lets the two start apart, and the joint then pulls them together.
    definition.localAnchorA = other.GetLocalPoint(ToSolver(otherAnchor));
    return definition;
}

}  // namespace

PlacedCollider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<PlacedCollider*>(fixture.GetUserData().pointer);
}

Solver::Solver(const LayerMatrix& matrix, ContactTracker& contacts) : _matrix(matrix), _contacts(contacts) {
    _world.SetContactListener(&contacts);
    _world.SetContactFilter(this);
    _world.SetDestructionListener(this);
    const b2BodyDef ground;
    // A default definition gives a static body at the origin, so its local points equal world
    // points. Joints to the world attach to it.
    _ground = _world.CreateBody(&ground);
}

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return _matrix[ColliderOf(*a).layer].Contains(ColliderOf(*b).layer);
}

void Solver::SayGoodbye(b2Joint* joint) { *reinterpret_cast<b2Joint**>(joint->GetUserData().pointer) = nullptr; }
// A collider's fixtures all sit on one body and vanish with it, so the whole list can go at the
// first call.
void Solver::SayGoodbye(b2Fixture* fixture) { ColliderOf(*fixture).solid.fixtures.clear(); }

void Solver::Add(Body& body) { _bodies.try_emplace(&body, _world, body); }

void Solver::Remove(Body& body) {
    // Destroying the body also destroys its joints and fixtures, and SayGoodbye clears the
    // pointers kept to them. The joints' entries stay, so they can connect again later.
    if (const auto entry = _bodies.extract(&body)) _world.DestroyBody(&entry.mapped().Handle());
}

void Solver::Add(Joint& joint) { _joints.try_emplace(&joint, nullptr); }

void Solver::Remove(Joint& joint) {
    const auto entry = _joints.extract(&joint);
    if (entry && entry.mapped()) _world.DestroyJoint(entry.mapped());
}

SolverBody* Solver::Find(Ref<Body> body) {
    const auto found = _bodies.find(body);
    return found == _bodies.end() ? nullptr : &found->second;
}

Ref<Body> Solver::OwnerOf(const Collider& collider) {
    // The nearest live body wins, starting from the collider's own object and going up through its
    // parents.
    for (Ref<SceneObject> object = collider.Object(); object; object = object->Parent()) {
        if (const Ref<Body> body = object->Get<Body>(); body && Find(body)) return body;
    }
    return nullptr;
}

void Solver::Update(PlacedCollider& placed) {
    PlacedCollider::Solid& solid = placed.solid;
    const Ref<Body> owner = OwnerOf(*placed.collider);
    // Must run while solid.owner still names the old owner, because DropFixtures marks that body
    // as reshaped.
    if (owner != solid.owner || placed.trigger) Remove(placed);
    solid.owner = owner;
    if (placed.trigger) return;

    SolverBody* carrier = Find(owner);
    const Pose pose = Pose::Of(owner ? *owner->Object() : *placed.collider->Object());
    b2Body& body = carrier ? carrier->Handle() : PlaceScenery(placed, pose);
    // Relative to the owner, the outline stays the same when body and collider move together, so
    // the fixtures and their contacts are kept.
    Outline outline = RelativeTo(pose, placed.outline);
    if (solid.fixtures.empty() || !SameShape(outline, solid.outline)) {
        // Contacts are kept per collider, so new fixtures do not make a new hit.
        DropFixtures(placed);
        solid.outline = std::move(outline);
        solid.fixtures = CreateFixtures(body, solid.outline, reinterpret_cast<std::uintptr_t>(&placed));
        if (carrier) carrier->MarkReshaped();
    } else if (solid.layer != placed.layer) {
        // ShouldCollide reads the layer from the collider, but Box2D asks again for existing
        // contacts only after a refilter.
        for (b2Fixture* fixture : solid.fixtures) fixture->Refilter();
    }
    solid.layer = placed.layer;
}

b2Body& Solver::PlaceScenery(PlacedCollider& placed, const Pose& pose) {
    const b2BodyDef fixed;
    b2Body*& scenery = placed.solid.scenery;
    if (!scenery) scenery = _world.CreateBody(&fixed);
    scenery->SetTransform(ToSolver(pose.position), pose.radians);
    // Moving a static body does not wake what rests on it, and a sleeping body would otherwise
    // stay hanging where the support was.
    for (b2ContactEdge* edge = scenery->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    return *scenery;
}

void Solver::DropFixtures(PlacedCollider& placed) {
    for (b2Fixture* fixture : placed.solid.fixtures) fixture->GetBody()->DestroyFixture(fixture);
    SolverBody* carrier = Find(placed.solid.owner);
    if (carrier && !placed.solid.fixtures.empty()) carrier->MarkReshaped();
    placed.solid.fixtures.clear();
}

void Solver::Remove(PlacedCollider& placed) {
    DropFixtures(placed);
    if (placed.solid.scenery) _world.DestroyBody(placed.solid.scenery);
    placed.solid.scenery = nullptr;
}

b2Joint* Solver::Connect(const Joint& joint, float seconds) {
    const bool toWorld = joint.connectedBody.Id() == 0;
    SolverBody* own = Find(joint.Get<Body>());
    SolverBody* connected = Find(joint.connectedBody);
    // A connected body that is set but not live gives no joint, rather than one to the world.
    if (!own || own == connected || !(connected || toWorld)) return nullptr;

    b2Body& other = toWorld ? *_ground : connected->Handle();
    const Vec2 anchor = WorldPoint(joint, joint.anchor);
    Vec2 otherAnchor = anchor;
    if (!joint.autoAnchor) {
        otherAnchor = toWorld ? joint.connectedAnchor : WorldPoint(*joint.connectedBody, joint.connectedAnchor);
    }
    const auto* weld = dynamic_cast<const WeldJoint*>(&joint);
    if (!weld) {
        const auto hinge = Anchored<b2RevoluteJointDef>(other, otherAnchor, own->Handle(), anchor);
        return _world.CreateJoint(&hinge);
    }
    auto seam = Anchored<b2WeldJointDef>(other, otherAnchor, own->Handle(), anchor);
    // A spring that swings half a cycle or more per step cannot be followed, so the weld is left
    // rigid. At 0.02 s, a frequency of 10 gives 0.2 and is soft, while 30 gives 0.6 and is rigid.
    if (weld->frequency * seconds < 0.5f) {
        b2AngularStiffness(seam.stiffness, seam.damping, weld->frequency, weld->dampingRatio, seam.bodyA, seam.bodyB);
    }
    return _world.CreateJoint(&seam);
}

void Solver::Step(float seconds, Vec2 gravity) {
    _contacts.BeginStep(seconds);
    // Comes before the joints, since preparing a body may release its joints, and the stiffness of
    // a weld is worked out from the bodies' masses.
    for (auto& [body, carrier] : _bodies) {
        carrier.Prepare(seconds);
        _contacts.Follow(body, carrier.Handle());
    }
    for (auto& [joint, hold] : _joints) {
        if (hold) continue;
        hold = Connect(*joint, seconds);
        // Map entries keep their address, so this pointer stays good while other joints come and
        // go. A joint that could not connect is tried again at the next step.
        if (hold) hold->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&hold);
    }
    _world.SetGravity(ToSolver(gravity));
    // One joint raises the effort for the whole world, to 80 velocity and 30 position passes.
    const int effort = _joints.empty() ? 1 : JOINT_EFFORT;
    _world.Step(seconds, VELOCITY_PASSES * effort, POSITION_PASSES * effort);
    WriteBack();
}

void Solver::WriteBack() {
    _movingByDepth.clear();
    for (auto& [body, carrier] : _bodies) {
        if (carrier.IsMoving()) _movingByDepth.emplace_back(Depth(*body->Object()), &carrier);
    }
    // Parents go first, because moving a parent carries its children along. A child body written
    // afterwards ends at its own solved place.
    std::ranges::stable_sort(_movingByDepth, {}, &std::pair<int, SolverBody*>::first);
    for (const auto& [depth, carrier] : _movingByDepth) carrier->WriteBack();
    // Waits for all the writing, which still reads each order's destination.
    for (auto& [body, carrier] : _bodies) carrier.ForgetOrders();
}

}  // namespace glint
