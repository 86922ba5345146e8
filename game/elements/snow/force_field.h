/// The bubble around a bonus snowflake, which ripples away from the ball that hits it.
#pragma once

#include "elements/base/unbreakable_object.h"
#include "engine/animation/curve.h"

namespace glint {

class SnowflakeWaveEffect;

class ForceField final : public NoScoreUnbreakableObject {
public:
    Ref<Renderer> forceFieldRenderer;
    Curve waveOffsetCurve, waveAlphaCurve, illuminationCurve;
    float animationDuration = 0;
    Ref<SnowflakeWaveEffect> snowWave;

    static void Describe(TypeBuilder<ForceField>& type);

    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;

private:
    Routine Animate();
};

/// The rotation whose up axis points from one place to the other, in the plane of the board.
Quat FacingOnBoard(Vec2 from, Vec2 to);

}  // namespace glint
