/// Carries one `Body` into the solver before a step and back out after it. Internal to the physics module.
#pragma once

#include "engine/math/math.h"

class b2Body;
class b2World;

namespace glint {

class Body;
class SceneObject;

/// An object's place as the plane sees it.
struct Pose {
    Vec2 position;
    float radians = 0;

    static Pose Of(const SceneObject& object);
    bool IsNear(const Pose& other) const;
};

class SolverBody {
public:
    static constexpr float LEAST_MASS = 1e-4f;

    SolverBody(b2World& world, Body& body);

    b2Body& Handle() const { return *_handle; }
    void MarkReshaped() { _appliedMass = 0; }

    void Prepare(float seconds);
    /// Whether the step may have moved it.
    bool IsMoving() const;
    /// Parents must go before their children, or they would drag the children from where the step left them.
    void WriteBack();
    void ForgetOrders();

private:
    void FollowTransform();
    void ApplySettings();
    void ApplyMass();
    void ApplyMotion(float seconds);

    Body& _body;
    b2Body* _handle;
    /// Where the transform was when it last agreed with the solver.
    Pose _pose;
    unsigned _transformVersion;
    float _appliedMass = 0;
};

}  // namespace glint
