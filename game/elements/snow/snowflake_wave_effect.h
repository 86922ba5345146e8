/// The picture of a bonus snowflake: it floats until its first hit, then lights up and is counted.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class Ball;
class Renderer;

/// Its object has an animator, and a renderer whose material has "_Light".
class SnowflakeWaveEffect final : public Component {
public:
    static constexpr int SNOWFLAKE_NUMBER = 5;

    float illuminateTime = 0.8f;
    /// Floats the other way round.
    bool animMirror = false;

    Ref<Renderer> sphereRenderer;
    float waveTime = 0.8f;
    Curve offsetCurve, alphaCurve;

    static void Describe(TypeBuilder<SnowflakeWaveEffect>& type);

    void GetHit(Ref<Ball> ball);
    /// Sends a wave over the sphere, from the ball's side.
    void PlayShockwaveEffect(Ref<Ball> ball);
    void OnStart() override;

private:
    Routine Light();

    bool illuminated = false;
};

}  // namespace glint
