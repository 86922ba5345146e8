/// Makes an object a rigid body that falls, bounces and can be pushed.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace glint {

/// Its fields may be written at any time and count from the next physics step. It is simulated in world space whatever
/// its parent, and writing its transform teleports it. Switching it off stops it.
class Body final : public Component {
public:
    /// A kinematic body keeps its velocity and mass but stands still until it is moved, and nothing pushes it.
    bool kinematic = false;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool fixedRotation = false;
    /// Keeps a fast body from passing through other moving ones. None passes through fixed scenery.
    bool bullet = false;
    bool canSleep = false;

    Vec2 velocity;
    float angularVelocity = 0;  ///< Degrees per second, counter-clockwise.

    static void Describe(TypeBuilder<Body>& type);

    Vec2 Position() const { return Object()->Position2D(); }
    /// Travels there during the next step, shoving dynamic bodies out of its way.
    void MovePosition(Vec2 target) { _orders.destination = target; }

    /// A force lasts for the next step, whenever it is added. Points are in the world.
    void AddForce(Vec2 force) { _orders.centralForce += force; }
    void AddForceAt(Vec2 force, Vec2 point) { _orders.force.Add(force, point - Position()); }
    /// An impulse shows in `velocity` at once.
    void AddImpulse(Vec2 impulse);
    void AddImpulseAt(Vec2 impulse, Vec2 point);

    bool IsAsleep() const { return _asleep; }
    void Wake() { _asleep = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SolverBody;

    /// A sum of pushes, with their moment about the object's position.
    struct Push {
        Vec2 total;
        float moment = 0;

        void Add(Vec2 push, Vec2 lever) {
            total += push;
            moment += Cross(lever, push);
        }
        float MomentAbout(Vec2 lever) const { return moment - Cross(lever, total); }
    };

    /// What has been asked of the next step.
    struct Orders {
        Vec2 centralForce;
        Push force, impulse;
        std::optional<Vec2> destination;
    };

    void InvalidateColliders() const;

    Orders _orders;
    bool _asleep = false;
};

}  // namespace glint
