/// Springy branches that throw a falling ball back as fast as it came.
#pragma once

#include "elements/base/unbreakable_object.h"

namespace glint {

class Animator;

class BranchesObject final : public UnbreakableObject {
public:
    Ref<Animator> animator;
    float impulseFactor = 1;
    float maxVelocityMagnitude = 30;

    static void Describe(TypeBuilder<BranchesObject>& type);

    std::optional<Vec2> BounceVelocityModifier(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity,
                                               Vec2 contactPoint, Ref<CollisionableObject> previousCurvedObject,
                                               bool& recalculatePrediction) override;

private:
    void GetHit() override;
};

}  // namespace glint
