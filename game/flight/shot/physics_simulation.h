/// A shot in closed form. The flying ball and the aim line both step by these functions, which is why they agree.
#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace glint {

class CollisionableObject;
class Spline;

/// What a computed flight needs to know of its ball.
struct Projectile {
    float gravityScale = 1;
    float radius = 0.192f;
    LayerMask layerMask = LayerMask::All();
};

/// Progress along the concave side of a curve.
struct Slide {
    /// Negative while the ball is not sliding.
    float distanceInSpline = -1;
    int indexInSpline = -1;
    /// Towards the end of the spline.
    bool incrementalSlide = true;

    bool IsActive() const { return distanceInSpline >= 0; }
    void Advance(float distance) { distanceInSpline += incrementalSlide ? distance : -distance; }
    void End() {
        distanceInSpline = -1;
        indexInSpline = -1;
    }
};

/// A stretch of free flight: it left `start` at `velocity`, `steps` steps ago.
struct Course {
    Vec2 start, velocity;
    float steps = 0;
};

/// The state of a ball at the end of a step.
struct StepResult {
    Vec2 position, velocity;
    Slide slide = {};
    /// Too slow to go on computed.
    bool stop = false;
    /// The slide has run off its curve in this step.
    bool outsideSpline = false;
    /// When the ball ends the step on a course that it took during the step, at a bounce, that course from the bounce
    /// on. The path after a bounce then keeps to the steps of the default grid counted from the bounce, and not from
    /// the end of a physics step, so that it is the same whatever the physics step.
    std::optional<Course> course = std::nullopt;

    /// The course on which the ball goes on from `position`.
    Course CourseFlown() const { return course.value_or(Course{position, velocity, 0}); }
    /// An element has put the ball there.
    void PutAt(Vec2 forcedPosition) {
        position = forcedPosition;
        course.reset();
    }
};

/// What is left of a step after a bounce.
struct StepRemainder {
    Vec2 position, velocity;
    float fractionConsumed = 0;
    Slide slide = {};
    int recursionLevel = 0;

    float FractionAt(const CastHit& hit) const { return fractionConsumed + (1 - fractionConsumed) * hit.fraction; }
    /// The share of a step from its start to that hit.
    float StepsTo(const CastHit& hit) const { return (1 - fractionConsumed) * hit.fraction; }
    /// What is left in turn after a further bounce.
    StepRemainder After(const CastHit& hit, const StepResult& bounce, float radius) const;
    /// What is left beyond a trigger that it goes on through, at `velocity`.
    StepRemainder Through(const CastHit& hit, Vec2 velocity, float radius) const;
    /// The hit with its fraction of the whole step, as a bounce takes it: the rest of the step after it is what is
    /// left of the remainder, and not as much as of a step that began at the remainder.
    CastHit AtStep(const CastHit& hit) const {
        CastHit whole = hit;
        whole.fraction = FractionAt(hit);
        return whole;
    }
};

/// A `timeStep` that is not above 0 means `DEFAULT_FIXED_DELTA_TIME`. Nothing here allocates.
namespace PhysicsSimulation {

inline constexpr float DEFAULT_FRICTION = 0.1f;
inline constexpr float DEFAULT_BOUNCINESS = 0.2f;
inline constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;
/// After this many steps without a hit, a ball has left the curve that it touched last.
inline constexpr int CHAIN_MEMORY_STEPS = 5;
/// A ball is stuck after that many steps or bounces in a row below this speed.
inline constexpr float STALLED_SPEED = 0.15f;
inline constexpr int STALLED_STEPS = 6;

/// After that many physics steps. The path is that of a 0.02 s step, whatever the step really is.
Vec2 CalculatePosition(Vec2 initialPosition, Vec2 initialVelocity, float step, float timeStep, float gravityScale);
Vec2 AccummulatedVelocity(Vec2 initialVelocity, float step, float timeStep, float gravityScale);

/// Casts a ball along its arc from `fromStep` to `toStep`, on the very path that `CalculatePosition` takes between the
/// points of the default grid, whatever the physics step. `from` is where the ball is. The hit's fraction is the share
/// of the time from `fromStep` to `toStep`, so that any physics step finds a hit at the same place and moment. A
/// trigger is met where the ball enters it: one that it stands in at `from` has been met already.
CastHit CastAlongArc(Vec2 initialPosition, Vec2 initialVelocity, float fromStep, float toStep, Vec2 from,
                     const Projectile& ball, LayerMask layerMask, float timeStep = -1);

/// The material may be none.
Vec2 CalculateBounceVelocity(Vec2 collisionNormal, Vec2 incomingVelocity,
                             const Asset<PhysicsMaterial>& physicsMaterial);

/// One radius off the surface, where a bounce starts from.
Vec2 RestartPoint(const CastHit& hit, float ballRadius);

/// Bounces off the hit's collider and spends the rest of the step on the new course. A `fixedVelocity` replaces the
/// usual rule and, on the piece `pieceIndex` of a curve without gaps, starts a slide.
StepResult SimulateBounce(const Projectile& ball, const CastHit& hit, Vec2 incomingVelocity,
                          Ref<Spline> curve = nullptr, int pieceIndex = 0,
                          std::optional<Vec2> fixedVelocity = std::nullopt, float timeStep = -1);

/// One step of a slide, or `steps` steps taken as one. Off the curve, the result is a step of free flight. The ball
/// has `outcomingVelocity` where it meets the curve, at `contact`, which is by default `ballPosition`.
StepResult SimulateCurvedBounce(const Projectile& ball, Vec2 ballPosition, Vec2 outcomingVelocity, const Slide& slide,
                                Ref<Spline> curve, float steps = 1, float timeStep = -1,
                                std::optional<Vec2> contact = std::nullopt);

/// The velocity at the moment that the remainder meets that hit, whatever the length of the physics step.
Vec2 VelocityAt(const Projectile& ball, const StepRemainder& rest, const CastHit& hit, float timeStep = -1);

/// Where the remainder ends if nothing is in the way.
StepResult Coast(const Projectile& ball, const StepRemainder& rest, float timeStep = -1);

/// What the remainder meets on its way to `end`, solid or a trigger that it enters, but for the water; nothing once the
/// step is used up, or three further bounces deep.
CastHit CastRemainder(const Projectile& ball, const StepRemainder& rest, Vec2 direction, Vec2 end);

/// The water that the ball stands in there, if any. Casts meet a trigger only where the ball enters it, so a ball that
/// the rest of a step has carried below the surface hears the water by this at the start of the next.
Ref<Collider> WaterAround(Vec2 centre, const Projectile& ball);

/// Finishes a step without a ball and without any effect on the board.
StepResult CalculateFinalPositionRecursively(const Projectile& ball, const StepRemainder& rest,
                                             Ref<CollisionableObject> previousCurvedObject, float timeStep = -1);

}  // namespace PhysicsSimulation
}  // namespace glint
