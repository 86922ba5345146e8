/// The reward for lighting all five snowflakes: two streams of light wind into a star, which bursts.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class ParticleSystem;
class Renderer;

/// Runs by itself once it is created, and ends by broadcasting `FinalPartyEnded`.
class FinalParty final : public Component {
public:
    Ref<Renderer> stream1;
    Ref<Renderer> stream2;
    Ref<Renderer> starRenderer;
    Ref<ParticleSystem> duststreamSparkles;
    Ref<ParticleSystem> SnowflakeSparkles;
    Ref<ParticleSystem> explosion;
    /// Stands in for `explosion` at the lowest quality.
    Ref<ParticleSystem> lightExplosion;
    float streamsAppearTime = 1;
    Curve streamsAppearCurve;
    Curve starAppearCurve;
    Curve starDisappearCurve;
    float streamsDisappearTime = 3;
    float starDisappearTime = 0.5f;
    float finishDelay = 1;

    static void Describe(TypeBuilder<FinalParty>& type);

private:
    void OnStart() override;
    Routine Celebrate();
    void SetStreamsFading(float fading);
    void SetStarMask(float offset);
};

}  // namespace glint
