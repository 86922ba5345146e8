/// One run's physics state, and the order of a step. Internal to the physics module; the game uses physics.h.
#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/solver.h"
#include "engine/scene/world.h"

namespace glint {

struct PhysicsWorld {
    static PhysicsWorld& Get() { return World::Service<PhysicsWorld>(); }

    /// Reads the project's "physics" settings.
    PhysicsWorld();

    void Remove(PlacedCollider& placed);
    void Step(float seconds);

    Vec2 gravity;
    LayerMatrix matrix;
    ColliderIndex colliders;
    ContactTracker contacts{colliders, matrix};
    Solver solver{matrix, contacts};
};

}  // namespace glint
