/// Bellows whose gusts travel down their trigger, from its +x end, and push sideways the balls that they meet.
#pragma once

#include "elements/base/unbreakable_object.h"

namespace glint {

class BoxCollider;
class ParticleSystem;

class BellowWindObject final : public TriggerUnbreakableObject {
public:
    enum class WindDirection { LEFT_WIND, RIGHT_WIND };

    WindDirection windDirection = WindDirection::LEFT_WIND;
    /// The speed that a gust adds. A stronger gust also travels faster.
    float windForce = 0;
    /// From a gust's head setting out to its tail arriving, and the calm after that.
    float windAnimationTime = 0;
    float nextWindDelay = 0;
    Ref<ParticleSystem> windParticles;
    /// For level makers: these follow the ends of the gust.
    Ref<SceneObject> minZoneGizmo, maxZoneGizmo;
    bool activeGizmos = false;

    static void Describe(TypeBuilder<BellowWindObject>& type);

    std::optional<Vec2> BounceVelocityModifier(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity,
                                               Vec2 contactPoint, Ref<CollisionableObject> previousCurvedObject,
                                               bool& recalculatePrediction) override;
    void OnStart() override;
    /// Where the wind blows now, in local x, from one end to the other; both the same in a calm.
    std::pair<float, float> Zone() const { return {minZone, maxZone}; }

private:
    Routine WindAnimation();
    Routine Gust();
    void MoveGizmos() const;

    Ref<BoxCollider> windCollider;
    /// Where the wind is blowing now, in local x.
    float minZone = 0, maxZone = 0;
};

}  // namespace glint
