/// The balls that swell with every bounce, and in the end shrink back into a plainer kind.
#pragma once

#include "engine/render/assets.h"
#include "flight/balls/fireball.h"

namespace glint {

/// Adds growth to a kind of ball.
template <class Kind>
class Growing : public Kind {
public:
    /// The age after which the next bounce starts the shrinking.
    float timeToShrink = 10;
    float maxScaleFactor = 2;
    /// Of the trail, at full size.
    float maxParticleStartSize = 1;
    /// Gained with each new element hit, and lost with each tick of shrinking.
    float scaleFactorBounceDelta = 0.1f;
    /// Per second.
    float scaleFactorGrowSpeed = 0.1f;
    /// Played through once, a picture each step.
    std::vector<SpritePtr> sprites;
    /// The scale at factor 1; zero until it is taken from the object.
    Vec3 initialScale;

    static void Describe(TypeBuilder<Growing>& type);

    /// Only a `GrowingBall` has growth to hand over.
    void SetState(Ref<Ball> ball) override;
    /// False while it is pinched between things.
    bool CheckGrowingRoom() const;

    void Bounce(Ref<CollisionableObject> objectHit, Vec2 collisionNormal, Vec2 incomingVelocity, Vec2 contactPoint,
                bool& recalculatePrediction) override;
    void FallsIntoWater() override;
    /// It bursts into its plain kind, which bounces off.
    void Spiked(Ref<SceneObject> objectCollided, Vec2 collisionNormal, Vec2 incomingVelocity,
                Vec2 contactPoint) override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    Vec3 BaseScale() const override { return initialScale; }

    /// Converts it without undoing a bounce that the engine has just made.
    void Become(BallType kind);

private:
    template <class>
    friend class Growing;

    static constexpr bool BURNS = std::is_base_of_v<Fireball, Kind>;

    void Grow(Ref<CollisionableObject> objectHit);
    void Scale();
    void ShowGrowth();
    Routine Shrink(float factor);
    Routine FallsIntoWaterCoroutine();

    float _initialParticleStartSize = 0;
    float _currentFactor = 1, _targetFactor = 1;
    int _currentSprite = 0;
    /// There is no way back from it.
    bool _shrinking = false;
    Ref<CollisionableObject> _lastObjectHit;
};

extern template class Growing<Ball>;
extern template class Growing<Fireball>;

class GrowingBall final : public Growing<Ball> {
public:
    /// It survives as a normal ball.
    void Evaporate(Vec2 contactPoint) override;
};

class GrowingFireball final : public Growing<Fireball> {};

}  // namespace glint
