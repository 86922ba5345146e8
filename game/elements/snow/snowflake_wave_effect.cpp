/*
 * Plays the floating animation until the first hit, then switches the animator, reports to the
 * game controller and its win sequence, and fades the light in. The shockwave is separate: it runs
 * on the sphere's renderer and neither needs nor changes the lit state.
 */
#include "elements/snow/snowflake_wave_effect.h"

#include "elements/snow/force_field.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "play/controller/game_controller.h"
#include "play/finale/game_win_sequence.h"

namespace glint {

namespace {

constexpr float SHOCKWAVE_BRIGHTNESS = 10;

}  // namespace

void SnowflakeWaveEffect::Describe(TypeBuilder<SnowflakeWaveEffect>& type) {
    type.Field("illuminateTime", &SnowflakeWaveEffect::illuminateTime)
        .Field("waveTime", &SnowflakeWaveEffect::waveTime)
        .Field("offsetCurve", &SnowflakeWaveEffect::offsetCurve)
        .Field("alphaCurve", &SnowflakeWaveEffect::alphaCurve)
        .Field("sphereRenderer", &SnowflakeWaveEffect::sphereRenderer)
        .Field("animMirror", &SnowflakeWaveEffect::animMirror);
}

void SnowflakeWaveEffect::OnStart() {
    Get<Animator>()->Play(animMirror ? "SmallSnowflakesFloatingMirror" : "SmallSnowflakesFloating");
}

void SnowflakeWaveEffect::GetHit(Ref<Ball>) {
    // Sets the flag and tests its old value in one go, so that a second hit neither restarts the
    // light nor reports this snowflake twice.
    if (std::exchange(illuminated, true)) return;
    Get<Animator>()->SetTrigger("SmallSnowflakeActivated");
    StartRoutine(Light());
}

Routine SnowflakeWaveEffect::Light() {
    // The report goes out before the fade, so the count does not wait for `illuminateTime`.
    // Without a controller the snowflake still lights up.
    if (const Ref<GameController> controller = GameController::instance) {
        controller->OnAllSnowFlakeLighted();
        controller->gameWinSequence->OnAllSnowFlakeLighted();
    }
    co_await Tween(illuminateTime, [this](float t) { Get<Renderer>()->OwnMaterial()->SetFloat("_Light", t); });
}

// Does nothing when no sphere is assigned.
void SnowflakeWaveEffect::PlayShockwaveEffect(Ref<Ball> ball) {
    if (!sphereRenderer) return;
    sphereRenderer->Object()->SetRotation(FacingOnBoard(Object()->Position2D(), ball->Object()->Position2D()));
    StartRoutine(Tween(waveTime, [this](float t) {
        Material& material = *sphereRenderer->OwnMaterial();
        material.SetTextureOffset("_MainTex", {0, offsetCurve.Evaluate(t)});
        // Clamped before it is scaled, so the value stays between 0 and 10: a curve value of 0.5
        // gives 5, and 1.3 gives 10.
        material.SetFloat("_WaveAlpha", Clamp01(alphaCurve.Evaluate(t)) * SHOCKWAVE_BRIGHTNESS);
    }));
}

GLINT_COMPONENT(SnowflakeWaveEffect);

}  // namespace glint
