/*
 * Answers a ball's strike on the rim with a sound and a brief shine. Hit plays the sound if there
 * is a sound manager, then starts AnimateShine unless the shine is still rising or holding.
 * OnStart must have found the renderers first for the shine to show.
 */
#include "elements/holes/hole_limit_object.h"

#include "core/sound/sound_manager.h"
#include "elements/board.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"

namespace glint {

namespace {

constexpr float SHINE_AMOUNT = 0.23f, INVERSE_SHINE_AMOUNT = 0.1f;
constexpr float RISE_TIME = 0.1f, HOLD_TIME = 0.2f, FADE_TIME = 0.4f;

float RimVolume(float speed) {
    // The bounds are exclusive: a speed of exactly 8 gives 0.9, and anything just above it 1.05.
    if (speed > 16) return 1.5f;
    if (speed > 12) return 1.25f;
    if (speed > 8) return 1.05f;
    return speed > 4 ? 0.9f : 0.8f;
}

}  // namespace

void HoleLimitObject::Describe(TypeBuilder<HoleLimitObject>& type) {
    type.Extends<UnbreakableObject>()
        .Field("shine", &HoleLimitObject::shine)
        .Field("inverseShine", &HoleLimitObject::inverseShine);
}

void HoleLimitObject::OnStart() {
    UnbreakableObject::OnStart();
    if (shine) normalRenderer = shine->Get<SpriteRenderer>();
    if (inverseShine) inverseRenderer = inverseShine->Get<SpriteRenderer>();
    SetShine(0);
}

void HoleLimitObject::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) {
    UnbreakableObject::Hit(ball, contactPoint, incomingVelocity, hitPower);
    if (const Ref<SoundManager> hub = SoundManager::Instance()) {
        hub->PlayHoleBounceSound(RimVolume(glm::length(incomingVelocity)), Board::PanAt(contactPoint.x));
    }
    if (!shine || animating) return;
    // Ends a fade that is still running, which would otherwise write _Amount against the new rise.
    // The new one climbs from 0, not from where the fade had got to.
    StopAllRoutines();
    StartRoutine(AnimateShine());
}

Routine HoleLimitObject::AnimateShine() {
    animating = true;
    co_await Tween(RISE_TIME, [this](float t) { SetShine(t); });
    co_await Seconds(HOLD_TIME);
    animating = false;
    co_await Tween(FADE_TIME, [this](float t) { SetShine(1 - t); });
}

void HoleLimitObject::SetShine(float strength) const {
    if (normalRenderer) normalRenderer->block.SetFloat("_Amount", strength * SHINE_AMOUNT);
    if (inverseRenderer) inverseRenderer->block.SetFloat("_Amount", strength * INVERSE_SHINE_AMOUNT);
}

GLINT_COMPONENT(HoleLimitObject);

}  // namespace glint
