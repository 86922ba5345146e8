/*
 * Spawns a tinted flash and animates the magnification of the picture it is given, which it
 * remembers so that OnDisable can restore it.
 */
#include "elements/effects/hit_pop.h"

#include "elements/board.h"
#include "engine/animation/tween.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"

namespace glint {

void HitPop::Describe(TypeBuilder<HitPop>& type) {
    type.Field("swell", &HitPop::swell)
        .Field("seconds", &HitPop::seconds)
        .Field("flash", &HitPop::flash)
        .Field("color", &HitPop::color);
}
GLINT_COMPONENT(HitPop);

void HitPop::Play(Ref<Renderer> picture) {
    if (const Ref<SceneObject> light = Board::Spawn(flash, Object()->Position())) {
        for (const Ref<ParticleSystem>& particles : light->GetAllInChildren<ParticleSystem>()) particles->color = color;
    }
    _picture = picture;
    if (!_picture) return;
    // A pop still running would write to the same magnification as the new one.
    StopAllRoutines();
    // With a swell of 0.3 the picture jumps to 1.3 and shrinks to 1. OutBack overshoots, so at an
    // eased t of 1.1 it dips to 0.97 before settling.
    StartRoutine(Tween(
        seconds, [this](float t) { _picture->magnification = 1 + swell * (1 - t); }, Ease::OutBack));
}

void HitPop::OnDisable() {
    if (_picture) _picture->magnification = 1;
}

}  // namespace glint
