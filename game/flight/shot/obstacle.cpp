/*
 * Joins a cast hit to the scene object and element behind it, and turns the element's wishes into
 * simulation input. A caller first asks for the forced velocity and hands it to `Bounce`, which
 * leaves the arithmetic to `PhysicsSimulation`. A forced position is applied by the caller
 * afterwards, since it overrides where the bounce would end.
 */
#include "flight/shot/obstacle.h"

#include "elements/base/collisionable_object.h"
#include "elements/covers/cover.h"
#include "flight/curves/spline.h"
#include "flight/shot/element_kinds.h"

namespace glint {

// Members initialise in their order of declaration, and `element` reads `object`, so the
// declarations must stay in this order.
Obstacle::Obstacle(const CastHit& hit)
    : hit(hit), object(hit.collider->Object()), element(object->Get<CollisionableObject>()) {}

bool Obstacle::IsIgnored() const { return object->Layer() == Layers::Named("Ball"); }

bool Obstacle::IsSensor() const {
    // A solid collider is not a sensor, whatever its tag. A passage escapes being one only if its
    // object also has the tag.
    return hit.collider->IsTrigger() && !HasTag("Hole") &&
           !(HasTag("CollisionableObject") && ElementKinds::IsPassage(element));
}

Ref<Spline> Obstacle::Curve() const { return element ? element->curve : nullptr; }

bool Obstacle::ContinuesChain(Ref<CollisionableObject> previousCurvedObject) const {
    // Without the test for none, a ball that has touched no curve would match a neighbour that is
    // none.
    if (!Curve() || !previousCurvedObject) return false;
    return previousCurvedObject == element || previousCurvedObject == element->Previous() ||
           previousCurvedObject == element->Next();
}

std::optional<Vec2> Obstacle::ForcedVelocity(Vec2 incomingVelocity,
                                             Ref<CollisionableObject> previousCurvedObject) const {
    if (!element) return std::nullopt;
    if (element->IsCovered()) {
        const auto offCover = element->cover->BounceVelocityModifier(nullptr, hit.normal, incomingVelocity, hit.point);
        // A cover without a wish of its own lets the element beneath decide.
        if (offCover) return offCover;
    }
    bool recalculate = false;
    return element->BounceVelocityModifier(nullptr, hit.normal, incomingVelocity, hit.point, previousCurvedObject,
                                           recalculate);
}

std::optional<Vec2> Obstacle::ForcedPosition(Vec2 incomingVelocity) const {
    return element ? element->BouncePositionModifier(nullptr, hit.normal, incomingVelocity, hit.point) : std::nullopt;
}

StepResult Obstacle::Bounce(const Projectile& ball, Vec2 incomingVelocity, std::optional<Vec2> fixedVelocity) const {
    return Bounce(ball, hit, incomingVelocity, fixedVelocity);
}

StepResult Obstacle::Bounce(const Projectile& ball, const CastHit& atStep, Vec2 incomingVelocity,
                            std::optional<Vec2> fixedVelocity) const {
    const int piece = element ? element->Index().value_or(0) : 0;
    // A ball goes on through a passage at the velocity that it steers, or at its own.
    const bool passes = !Curve() && ElementKinds::IsPassThrough(element);
    // For a solid obstacle nullopt must survive, as it tells `SimulateBounce` to use the usual
    // rule. For a pass-through it is replaced by the incoming velocity, or the ball would bounce
    // off the trigger.
    const std::optional<Vec2> velocity = passes ? fixedVelocity.value_or(incomingVelocity) : fixedVelocity;
    return PhysicsSimulation::SimulateBounce(ball, atStep, incomingVelocity, Curve(), piece, velocity);
}

bool Obstacle::Hides() const { return element && element->BounceDelay() > 0; }

StepResult Obstacle::SlideOn(const Projectile& ball, Vec2 position, Vec2 contact, Vec2 velocity, const Slide& slide,
                             float steps) const {
    StepResult result =
        PhysicsSimulation::SimulateCurvedBounce(ball, position, velocity, slide, Curve(), steps, -1, contact);
    // Keeps the speed and takes the direction from the displacement: a move by (3, 4) at speed 10
    // gives (6, 8).
    result.velocity = Normalized(result.position - position) * glm::length(result.velocity);
    return result;
}

}  // namespace glint
