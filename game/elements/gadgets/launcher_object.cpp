/*
 * Boosts a ball when it is first met and lets it pass unchanged while it is listed in
 * _travellingBalls, so the boost does not pile up from step to step.
 */
#include "elements/gadgets/launcher_object.h"

#include "engine/scene/type_builder.h"

namespace glint {

void LauncherObject::Describe(TypeBuilder<LauncherObject>& type) {
    type.Extends<TriggerUnbreakableObject>()
        .Field("speedBoost", &LauncherObject::speedBoost)
        .Field("directionBoost", &LauncherObject::directionBoost);
}

std::optional<Vec2> LauncherObject::BounceVelocityModifier(Ref<Ball> ball, Vec2, Vec2 incomingVelocity, Vec2,
                                                           Ref<CollisionableObject>, bool& recalculatePrediction) {
    const bool passing = ball && std::ranges::count(_travellingBalls, ball) > 0;
    recalculatePrediction = !passing;
    if (passing) return incomingVelocity;
    if (ball) _travellingBalls.push_back(ball);
    // speedBoost is added in one mode and multiplied in the other: with a boost of 5, a ball at
    // speed 10 leaves at 15 along the launcher's up axis, or at 50 in its own direction.
    return directionBoost ? Vec2(Object()->Up()) * (glm::length(incomingVelocity) + speedBoost)
                          : incomingVelocity * speedBoost;
}

GLINT_COMPONENT(LauncherObject);

}  // namespace glint
