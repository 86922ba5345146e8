/// What a cast has met, and how it would steer a ball, asked without touching it.
#pragma once

#include <optional>
#include <string_view>

#include "flight/shot/physics_simulation.h"

namespace glint {

class Obstacle {
public:
    /// The hit must have met something.
    explicit Obstacle(const CastHit& hit);

    CastHit hit;
    Ref<SceneObject> object;
    /// None for plain scenery.
    Ref<CollisionableObject> element;

    bool HasTag(std::string_view tag) const { return object->Tag() == tag; }
    /// Another ball.
    bool IsIgnored() const;
    /// A trigger that neither holds water nor steers: nothing to bounce off. Its element only hears that a ball has
    /// entered it, and the ball goes on through it unless that element takes it or puts it elsewhere.
    bool IsSensor() const;
    Ref<Spline> Curve() const;
    /// The element if it is part of a curve, else none.
    Ref<CollisionableObject> CurvePiece() const { return Curve() ? element : nullptr; }
    /// It is that piece of a curve, or its neighbour.
    bool ContinuesChain(Ref<CollisionableObject> previousCurvedObject) const;

    /// The cover is asked first.
    std::optional<Vec2> ForcedVelocity(Vec2 incomingVelocity, Ref<CollisionableObject> previousCurvedObject) const;
    std::optional<Vec2> ForcedPosition(Vec2 incomingVelocity) const;
    /// Off it, or on through it at the velocity that it steers when it is a passage.
    StepResult Bounce(const Projectile& ball, Vec2 incomingVelocity, std::optional<Vec2> fixedVelocity) const;
    /// The same for a hit in what is left of a step, given with its fraction of the whole step.
    StepResult Bounce(const Projectile& ball, const CastHit& atStep, Vec2 incomingVelocity,
                      std::optional<Vec2> fixedVelocity) const;
    /// A ball that it puts elsewhere stays hidden for a while, and comes out there at the velocity that it was given;
    /// one put there at once flies the rest of the step from there, meeting what it meets on the way.
    bool Hides() const;
    /// A step along its curve, or `steps` taken as one, with the velocity turned to where the ball really goes. The
    /// ball has `velocity` at `contact`, on its arc where it meets the curve.
    StepResult SlideOn(const Projectile& ball, Vec2 position, Vec2 contact, Vec2 velocity, const Slide& slide,
                       float steps = 1) const;
};

}  // namespace glint
