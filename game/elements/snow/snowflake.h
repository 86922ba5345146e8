/// One of the five bonus snowflakes of the win sequence. Undo does not touch it.
#pragma once

#include "elements/base/illuminable_object.h"

namespace glint {

class ForceField;
class Hole;

class Snowflake final : public ImmortalObject {
public:
    float delayBetweenAnimations = 0.4f;
    /// Shown when all five are lit, when this one is, and when it bursts.
    Ref<SceneObject> particle, shine, burstParticle;
    Ref<Hole> hole;
    /// By default the one among its children.
    Ref<ForceField> waveEffect;

    static void Describe(TypeBuilder<Snowflake>& type);

    /// It has been hit.
    bool IsActive() const { return _hit; }

    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void IlluminateHole();
    void AllSnowflakesHit();
    /// Nothing unless it has been hit.
    void Burst();

private:
    void PlayBurstSound();

    bool holeIlluminated = false;
    bool _hit = false;
};

}  // namespace glint
