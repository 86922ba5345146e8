/// A ball that carries a booster, and spends it on the first real thing that it hits.
#pragma once

#include "flight/balls/ball.h"

namespace glint {

class BoosterBall final : public Ball {
public:
    /// Left where the ball was, and at the contact.
    Template deathParticles, hitParticles;
    Template bombPrefab;

    static void Describe(TypeBuilder<BoosterBall>& type);

    void SetUsed() { _used = true; }

    void BaseCollision(Ref<SceneObject> objectCollided, Vec2 collisionNormal, Vec2 incomingVelocity, Vec2 contactPoint,
                       Ref<CollisionableObject> collisionableObject) override;
    /// The colour shows only on the ball that it becomes.
    void Paint(PaintColor color) override;

private:
    Ref<Ball> InstantiateNewBall() override;
    void ApplyBooster(const SceneObject& objectHit, Vec2 incomingVelocity);
    void ShowHit(Vec2 contactPoint) const;

    bool _used = false;
};

}  // namespace glint
