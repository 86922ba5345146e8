/*
 * Turns the bubble towards the ball that hits it and sends a ripple over it, after passing the hit
 * on to the linked wave effect, if any. A tween restarted by every hit feeds three curves into the
 * renderer's own material.
 */
#include "elements/snow/force_field.h"

#include "elements/snow/snowflake_wave_effect.h"
#include "engine/animation/tween.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"

namespace glint {

// At heading 90 the object stays upright; at heading 0 it turns by -90, which brings its up axis
// round to the x axis.
Quat FacingOnBoard(Vec2 from, Vec2 to) { return Euler(0, 0, Heading(to - from) - 90); }

void ForceField::Describe(TypeBuilder<ForceField>& type) {
    type.Extends<NoScoreUnbreakableObject>()
        .Required("forceFieldRenderer", &ForceField::forceFieldRenderer)
        .Field("waveOffsetCurve", &ForceField::waveOffsetCurve)
        .Field("waveAlphaCurve", &ForceField::waveAlphaCurve)
        .Field("illuminationCurve", &ForceField::illuminationCurve)
        .Field("animationDuration", &ForceField::animationDuration)
        .Field("snowWave", &ForceField::snowWave);
}

void ForceField::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) {
    if (snowWave) snowWave->GetHit(ball);
    NoScoreUnbreakableObject::Hit(ball, contactPoint, incomingVelocity, hitPower);
    // Without a ball the bubble keeps its rotation and still ripples.
    if (ball) Object()->SetRotation(FacingOnBoard(Object()->Position2D(), ball->Object()->Position2D()));
    // An earlier ripple has to end first, or two tweens would write the same material values.
    StopAllRoutines();
    StartRoutine(Animate());
}

Routine ForceField::Animate() {
    co_await Tween(animationDuration, [this](float t) {
        Material& material = *forceFieldRenderer->OwnMaterial();
        material.SetTextureOffset("_MainTex", {0, waveOffsetCurve.Evaluate(t)});
        material.SetFloat("_WaveAlpha", waveAlphaCurve.Evaluate(t));
        material.SetFloat("_FillAlpha", illuminationCurve.Evaluate(t));
    });
}

GLINT_COMPONENT(ForceField);

}  // namespace glint
