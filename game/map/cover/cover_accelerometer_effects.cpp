/*
 * Every frame moves both layers along x towards an offset set by the accelerometer, measured from
 * the places recorded in `OnStart`.
 */
#include "map/cover/cover_accelerometer_effects.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

void Sway(SceneObject& layer, Vec3 rest, float amplitude) {
    // The target is taken from the fixed rest place, so the sway does not add up over frames: a
    // reading of 0.5 with amplitude 20 aims at rest.x + 10.
    const Vec3 target = rest + Vec3(Input::AccelerationX() * amplitude, 0, 0);
    // Closes a share of the gap equal to the frame's seconds, about 1/60 at 60 frames a second, so
    // the layer trails the tilt.
    layer.SetLocalPosition(Lerp(layer.LocalPosition(), target, Time::Delta()));
}

}  // namespace

void CoverAccelerometerEffects::Describe(TypeBuilder<CoverAccelerometerEffects>& type) {
    type.Required("nearObject", &CoverAccelerometerEffects::nearObject)
        .Required("farObject", &CoverAccelerometerEffects::farObject)
        .Field("nearObjectAmplitude", &CoverAccelerometerEffects::nearObjectAmplitude)
        .Field("farObjectAmplitude", &CoverAccelerometerEffects::farObjectAmplitude);
}
GLINT_COMPONENT(CoverAccelerometerEffects);

void CoverAccelerometerEffects::OnStart() {
    _nearRest = nearObject->LocalPosition();
    _farRest = farObject->LocalPosition();
}

void CoverAccelerometerEffects::OnFrame() {
    Sway(*nearObject, _nearRest, nearObjectAmplitude);
    Sway(*farObject, _farRest, farObjectAmplitude);
}

}  // namespace glint
