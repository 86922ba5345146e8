/// A ring that speeds up each ball passing through it, once a pass.
#pragma once

#include "elements/base/unbreakable_object.h"

namespace glint {

class LauncherObject final : public TriggerUnbreakableObject {
public:
    /// With `directionBoost` this is added to the speed and the ball leaves along the launcher's up axis; without, it
    /// multiplies the velocity.
    float speedBoost = 0;
    bool directionBoost = false;

    static void Describe(TypeBuilder<LauncherObject>& type);

    std::optional<Vec2> BounceVelocityModifier(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity,
                                               Vec2 contactPoint, Ref<CollisionableObject> previousCurvedObject,
                                               bool& recalculatePrediction) override;
};

}  // namespace glint
