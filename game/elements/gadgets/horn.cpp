/*
 * Gives an entering ball the exit's position and direction while keeping its speed. Both modifiers
 * ask Swallows about the incoming velocity, so for the same velocity they agree on whether the
 * ball goes in.
 */
#include "elements/gadgets/horn.h"

#include "engine/scene/type_builder.h"

namespace glint {

void Horn::Describe(TypeBuilder<Horn>& type) {
    type.Extends<UnbreakableObject>()
        .Required("enterPosition", &Horn::enterPosition)
        .Required("exitPosition", &Horn::exitPosition)
        .Field("maxEnterAngle", &Horn::maxEnterAngle)
        .Field("bounceDelay", &Horn::bounceDelay);
}

bool Horn::Swallows(Vec2 incomingVelocity) const {
    // The velocity is reversed to compare it with an axis that points out of the mouth. With the
    // mouth facing up and a limit of 60, (0, -5) is at 0 degrees and enters, while (5, 0) is at 90
    // and does not.
    return AngleBetween(-incomingVelocity, Vec2(enterPosition->Up())) < maxEnterAngle;
}

std::optional<Vec2> Horn::BounceVelocityModifier(Ref<Ball>, Vec2, Vec2 incomingVelocity, Vec2, Ref<CollisionableObject>,
                                                 bool& recalculatePrediction) {
    recalculatePrediction = true;
    if (!Swallows(incomingVelocity)) return std::nullopt;
    return Vec2(exitPosition->Up()) * glm::length(incomingVelocity);
}

std::optional<Vec2> Horn::BouncePositionModifier(Ref<Ball>, Vec2, Vec2 incomingVelocity, Vec2) {
    if (!Swallows(incomingVelocity)) return std::nullopt;
    return exitPosition->Position2D();
}

GLINT_COMPONENT(Horn);

}  // namespace glint
