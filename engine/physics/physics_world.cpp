/*
 * Loads gravity and the layer matrix from the settings, and runs each step as a fixed sequence
 * from collider changes through solving to contact delivery.
 */
#include "engine/physics/physics_world.h"

#include "engine/scene/fields.h"

namespace glint {
namespace {

/// Each pair needs naming only once, on either side.
LayerMatrix ReadMatrix(const Data& rows) {
    LayerMatrix matrix;
    for (const auto& [name, row] : rows.Members()) {
        const int layer = Layers::Named(name);
        const LayerMask met = LayerMask::FromData(row);
        // Adds to the row, since an earlier row may have set bits here as the other side of its
        // pair.
        matrix[layer].bits |= met.bits;
        for (int other = 0; other < std::ssize(matrix); ++other) {
            if (met.Contains(other)) matrix[other] = matrix[other].With(layer);
        }
    }
    return matrix;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    const Data settings = ProjectSettings()["physics"];
    settings.AllowOnly({"gravity", "meets", "materials"});
    gravity = Read<Vec2>(settings["gravity"]);
    matrix = ReadMatrix(settings["meets"]);
}

void PhysicsWorld::Remove(PlacedCollider& placed) {
    solver.Remove(placed);
    colliders.Remove(placed);
}

void PhysicsWorld::Step(float seconds) {
    if (seconds <= 0) return;
    for (PlacedCollider* placed : colliders.Changed()) solver.Update(*placed);
    solver.Step(seconds, gravity);
    contacts.Collect();
    // Forgotten before delivery, so that colliders changed during delivery stay listed for the
    // next step.
    colliders.ForgetChanges();
    contacts.Deliver();
}

}  // namespace glint
