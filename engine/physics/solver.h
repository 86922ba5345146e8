/// Keeps a Box2D world in step with the live bodies, solid colliders and joints. Internal to the physics module.
#pragma once

#include <box2d/b2_world.h>

#include <map>

#include "engine/physics/collider_index.h"
#include "engine/physics/solver_body.h"

namespace glint {

class ContactTracker;
class Joint;

/// The collider that a fixture is a piece of.
PlacedCollider& ColliderOf(b2Fixture& fixture);

class Solver final : b2ContactFilter, b2DestructionListener {
public:
    Solver(const LayerMatrix& matrix, ContactTracker& contacts);

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// Gives the collider the fixtures and the body that it now calls for.
    void Update(PlacedCollider& placed);
    void Remove(PlacedCollider& placed);

    void Step(float seconds, Vec2 gravity);

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    /// Null unless it is live.
    SolverBody* Find(Ref<Body> body);
    Ref<Body> OwnerOf(const Collider& collider);
    b2Body& PlaceScenery(PlacedCollider& placed, const Pose& pose);
    void DropFixtures(PlacedCollider& placed);
    b2Joint* Connect(const Joint& joint, float seconds);
    void WriteBack();

    const LayerMatrix& _matrix;
    ContactTracker& _contacts;
    b2World _world{{0, 0}};
    b2Body* _ground;
    std::map<Ref<Body>, SolverBody> _bodies;
    /// Null while a joint has no hold. Each solver joint's user data points at its entry here.
    std::map<Ref<Joint>, b2Joint*> _joints;
    std::vector<std::pair<int, SolverBody*>> _movingByDepth;
};

}  // namespace glint
