/*
 * Lighting a hole switches its effect on and eases the playback speed of its particles to normal.
 * Nothing here switches the effect off again.
 */
#include "elements/holes/hole.h"

#include "engine/animation/tween.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"

namespace glint {

void Hole::Describe(TypeBuilder<Hole>& type) {
    type.Field("id", &Hole::id)
        .Field("particleEffect", &Hole::particleEffect)
        .Field("illuminatedEffect", &Hole::illuminatedEffect)
        .Field("illuminationTime", &Hole::illuminationTime)
        .Field("illuminationStartSpeed", &Hole::illuminationStartSpeed);
}

void Hole::Illuminate() {
    if (!Object()->IsActive() || !illuminatedEffect) return;
    illuminatedEffect->SetActive(true);
    const Ref<ParticleSystem> light = illuminatedEffect->Get<ParticleSystem>();
    // With a start speed of 2, the playback speed is 1.5 at t = 0.5 and 1 at the end.
    StartRoutine(Tween(illuminationTime,
                       [this, light](float t) { light->playbackSpeed = Lerp(illuminationStartSpeed, 1.f, t); }));
}

GLINT_COMPONENT(Hole);

}  // namespace glint
