/*
 * Gathers small scene helpers that have no state in common. One dims a lens flare when asked, and
 * two control when particle systems emit. Others switch off an animator, destroy an object as its
 * animator leaves a state, or deactivate an object found by name.
 */
#include "ui/effects/scene_helpers.h"

#include "engine/animation/animator.h"
#include "engine/animation/behaviour_types.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/render/lens_flare.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"

namespace glint {

constexpr Vec3 OUT_OF_SIGHT{0, 0, -20};
constexpr float SECONDS_BETWEEN_WARM_UPS = 10;

void SummerFlare::Describe(TypeBuilder<SummerFlare>& type) {
    type.Field("initialDelay", &SummerFlare::initialDelay).Field("duration", &SummerFlare::duration);
}
GLINT_COMPONENT(SummerFlare);

void SummerFlare::LightOff() {
    const Ref<LensFlare> lensFlare = Get<LensFlare>();
    if (!lensFlare) return Log::Warning("SummerFlare: lensFlare is null");
    const Ref<Animator> lensFlareAnimator = Get<Animator>();
    if (!lensFlareAnimator) return Log::Warning("SummerFlare: lensFlareAnimator is null");
    // The animator goes off first, since one that drives the brightness would write over the
    // values from Dim.
    lensFlareAnimator->SetEnabled(false);
    StartRoutine(Dim(lensFlare));
}

Routine SummerFlare::Dim(Ref<LensFlare> lensFlare) {
    co_await Seconds(initialDelay);
    // Read after the delay, so the dimming starts from the brightness of that moment: 0.8 is down
    // to 0.6 when t is 0.25. The lambda may refer to these locals because the routine's frame
    // keeps them while it waits for the tween.
    const float full = lensFlare->brightness;
    co_await Tween(duration, [&](float t) { lensFlare->brightness = full * (1 - t); });
}

void DisableParticlesByPosition::Describe(TypeBuilder<DisableParticlesByPosition>& type) {
    type.Field("minViewportPos", &DisableParticlesByPosition::minViewportPos)
        .Field("maxViewportPos", &DisableParticlesByPosition::maxViewportPos);
}
GLINT_COMPONENT(DisableParticlesByPosition);

void DisableParticlesByPosition::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float x = camera->WorldToViewport(Object()->Position()).x;
    // Only the horizontal position counts, and the limits themselves are outside: with a maximum
    // of 1.1, an x of 1.1 stops the particles.
    const bool outside = x <= minViewportPos || x >= maxViewportPos;
    // Stores the new state and compares the old one, so Stop and Play are called on a crossing and
    // not in every frame.
    if (std::exchange(emissionDisabled, outside) == outside) return;
    outside ? Get<ParticleSystem>()->Stop() : Get<ParticleSystem>()->Play();
}

GLINT_COMPONENT(ForceParticleRenderMap);

Routine ForceParticleRenderMap::KeepWarm() {
    const Ref<ParticleSystem> particles = Get<ParticleSystem>();
    while (true) {
        particles->Emit(1);
        // The last particle is moved away so that the warm-up does not show. The count is checked
        // because back() on an empty list is undefined.
        if (particles->ParticleCount() > 0) particles->Particles().back().position = OUT_OF_SIGHT;
        particles->Play();
        co_await Seconds(SECONDS_BETWEEN_WARM_UPS);
    }
}

GLINT_COMPONENT(AutoDisableAnimator);

void AutoDisableAnimator::OnEnable() {
    const Ref<Animator> animator = Get<Animator>();
    // An animator caught in a transition is left running, and the question is asked again only at
    // the next enabling.
    if (animator && !animator->IsInTransition()) animator->SetEnabled(false);
}

GLINT_STATE_BEHAVIOUR(DestroyOnStateExit);

void DestroyOnStateExit::OnStateExit(Ref<Animator> animator, const StateInfo&, int) { Destroy(animator->Object()); }

void DeactivateObject::Describe(TypeBuilder<DeactivateObject>& type) {
    type.Field("objectname", &DeactivateObject::objectname);
}
GLINT_COMPONENT(DeactivateObject);

void DeactivateObject::OnStart() {
    // Nothing happens when no object of that name is found.
    if (const Ref<SceneObject> object = Scenes::Find(objectname)) object->SetActive(false);
}

GLINT_COMPONENT(EmptyComponent);

}  // namespace glint
