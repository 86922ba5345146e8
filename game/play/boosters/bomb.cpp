/*
 * Collects the elements reported to it and hits them together when its fuse runs out.
 * ExplodeDelayed starts sound and particles at once and lights the fuse, whose countdown ends in
 * Explode; Deactivate removes a bomb whose fuse was never lit. While the fuse burns, elements can
 * still join but none can leave, and after the blast the list takes no more changes from outside.
 */
#include "play/boosters/bomb.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "elements/board.h"
#include "elements/boosters/booster_object.h"
#include "elements/covers/cover.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_lines.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"
#include "play/events.h"

namespace glint {
namespace {

constexpr float AFTERMATH_SECONDS = 0.1f;
constexpr Color REACH_COLOR{1, 0.92f, 0.016f};

/// A trigger that is switched off reports no exits, so the bomb lets its elements go by hand.
void LetGo(IlluminableObject& element) {
    element.illuminatedByBomb = false;
    element.Unilluminate();
}

}  // namespace

void Bomb::Describe(TypeBuilder<Bomb>& type) {
    type.Field("radius", &Bomb::radius).Required("explosionParticles", &Bomb::explosionParticles);
}
GLINT_COMPONENT(Bomb);

void Bomb::OnStart() {
    _collider = Get<CircleCollider>();
    if (const Ref<GameSounds> sounds = Board::Sounds()) explosionSound = sounds->shockWaveEffect;
    if (const auto effect = Object()->GetInChildren<ParticleSystem>()) {
        // The effects are scaled in proportion to the radius: 3.6 against the reference of 1.8
        // gives a scale of 2.
        effect->Object()->SetLocalScale(radius / REFERENCE_RADIUS);
    }
}

void Bomb::AddObject(Ref<IlluminableObject> element) {
    if (!exploded) objectsToDestroy.push_back(element);
}

void Bomb::RemoveObject(Ref<IlluminableObject> element) {
    if (!exploded && !_isExploding) std::erase(objectsToDestroy, element);
}

void Bomb::ExplodeDelayed(float delay) {
    // A shock wave is set off in the moment that it is made.
    if (!_collider) Bomb::OnStart();
    if (explosionSound) SoundManager::Instance()->PlayOneShot(explosionSound);
    Instantiate(explosionParticles, Object()->Position(), explosionParticles.Prototype()->LocalRotation())
        ->SetLocalScale(radius / REFERENCE_RADIUS);
    _isExploding = true;
    StartRoutine(CountDown(delay));
}

Routine Bomb::CountDown(float delay) {
    // The wait comes before the test, so even a delay of 0 lasts one frame.
    do {
        co_await NextFrame();
        if (!Board::IsPhysicsPaused()) delay -= Time::Delta();
    } while (delay > 0);
    Explode();
}

void Bomb::Explode() {
    // Set before the loop, so that an element reported in or out as a result of a hit cannot
    // change the list while it is being walked.
    exploded = true;
    _isExploding = false;
    _collider->SetEnabled(false);
    for (const Ref<IlluminableObject>& element : objectsToDestroy) {
        // An element may have gone while the fuse burned, or through the hit on an earlier one in
        // this loop.
        if (!element || !element->IsAlive()) continue;
        if (element->IsCovered()) element->cover->GetHit(ball, element->Object()->Position2D());
        // A booster is hit as if by the ball; anything else explodes.
        element.As<BoosterObject>() ? element->Hit(ball, {}, {}, 0) : element->Explode();
        LetGo(*element);
    }
    After(AFTERMATH_SECONDS, [this] {
        Messenger::Broadcast(events::BombExploded);
        Destroy(Object());
    });
}

void Bomb::Deactivate() {
    if (exploded || _isExploding) return;
    // Looked up afresh, because _collider is empty until OnStart or ExplodeDelayed has run.
    Get<CircleCollider>()->SetEnabled(false);
    // The member is emptied before the walk, so a call back into RemoveObject cannot disturb the
    // elements being let go.
    for (const Ref<IlluminableObject>& element : std::exchange(objectsToDestroy, {})) {
        if (element) LetGo(*element);
    }
    Messenger::Broadcast(events::BombDragFinished);
    Destroy(Object());
}

void Bomb::DrawReach(const Vec3& centre) const { DebugLines::AddCircle(centre, radius, REACH_COLOR); }

}  // namespace glint
