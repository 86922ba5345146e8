/// A tube that swallows a ball heading into its mouth and, a moment later, blows it out of the other end.
#pragma once

#include "elements/base/unbreakable_object.h"

namespace glint {

class Horn final : public UnbreakableObject {
public:
    /// Their up axes point out of the tube.
    Ref<SceneObject> enterPosition, exitPosition;
    float maxEnterAngle = 60;
    float bounceDelay = 0.5f;

    static void Describe(TypeBuilder<Horn>& type);

    std::optional<Vec2> BounceVelocityModifier(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity,
                                               Vec2 contactPoint, Ref<CollisionableObject> previousCurvedObject,
                                               bool& recalculatePrediction) override;
    std::optional<Vec2> BouncePositionModifier(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity,
                                               Vec2 contactPoint) override;
    float BounceDelay() const override { return bounceDelay; }

private:
    bool Swallows(Vec2 incomingVelocity) const;
};

}  // namespace glint
