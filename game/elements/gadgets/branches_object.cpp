/*
 * Turns a fast enough fall into a throw along the surface normal, with a limit on the speed, and
 * plays a bounce animation when hit.
 */
#include "elements/gadgets/branches_object.h"

#include "engine/animation/animator.h"
#include "engine/scene/type_builder.h"

namespace glint {

namespace {

constexpr float MIN_FALLING_SPEED = 1;

}  // namespace

void BranchesObject::Describe(TypeBuilder<BranchesObject>& type) {
    type.Extends<UnbreakableObject>()
        .Required("animator", &BranchesObject::animator)
        .Field("impulseFactor", &BranchesObject::impulseFactor)
        .Field("maxVelocityMagnitude", &BranchesObject::maxVelocityMagnitude);
}

std::optional<Vec2> BranchesObject::BounceVelocityModifier(Ref<Ball>, Vec2 collisionNormal, Vec2 incomingVelocity, Vec2,
                                                           Ref<CollisionableObject>, bool& recalculatePrediction) {
    recalculatePrediction = true;
    // A ball that rises, or falls no faster than 1, gets no velocity from here.
    if (incomingVelocity.y >= -MIN_FALLING_SPEED) return std::nullopt;
    // Sideways motion counts towards the speed but not the direction: (3, -4) has speed 5 and
    // leaves at 5 along the normal with a factor of 1. A speed of 40 is held to 30.
    return collisionNormal * std::min(glm::length(incomingVelocity) * impulseFactor, maxVelocityMagnitude);
}

void BranchesObject::GetHit() { animator->Play("Bounce", 0, 0); }

GLINT_COMPONENT(BranchesObject);

}  // namespace glint
