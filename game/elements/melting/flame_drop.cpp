/*
 * Lets a drop of flame act on the first thing it touches and then disappear. A landing tells the
 * element about the drop, melts what can melt, and ends in Die, which picks the particles. The
 * drop is deactivated, not destroyed, so OnEnable clears what an earlier use has left.
 */
#include "elements/melting/flame_drop.h"

#include "core/bus/messenger.h"
#include "elements/base/collisionable_object.h"
#include "elements/board.h"
#include "elements/melting/meltable.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"

namespace glint {
namespace {

constexpr int HEAT = 2;
/// A drop younger than this ends without an effect.
constexpr float UNSEEN_AGE = 0.2f;

}  // namespace

void FlameDrop::Describe(TypeBuilder<FlameDrop>& type) {
    type.Field("extinguishParticles", &FlameDrop::extinguishParticles)
        .Field("burnParticles", &FlameDrop::burnParticles)
        .Field("flameParticles", &FlameDrop::flameParticles);
}
GLINT_COMPONENT(FlameDrop);

// Whoever launches the drop must set these fields after enabling it, or they are lost.
void FlameDrop::OnEnable() {
    toIgnore = nullptr;
    parentFireball = nullptr;
    paintedColor.reset();
    startTime = Time::Now();
    // A pause that began before the drop was enabled is picked up here; later changes come by
    // message.
    OnPausePhysics(Board::IsPhysicsPaused());
}

void FlameDrop::OnStart() {
    Messenger::AddListener(events::PowerUpSelected, this, &FlameDrop::OnPowerUpSelected);
    Messenger::AddListener(events::PausePhysics, this, &FlameDrop::OnPausePhysics);
}

void FlameDrop::OnPowerUpSelected(PowerUpType type) {
    // Undo removes the drop without particles, bypassing Die.
    if (type == PowerUpType::UNDO) Object()->SetActive(false);
}

void FlameDrop::OnPausePhysics(bool pause) { Get<Body>()->kinematic = pause; }

void FlameDrop::OnTriggerEnter(Ref<Collider> other) {
    const Ref<SceneObject> landing = other->Object();
    // The drop goes on through these and can still land on something else.
    if (landing == toIgnore || landing->Tag() == "Bomb") return;

    if (const auto element = landing->Get<CollisionableObject>()) element->OnFlameDrop(paintedColor);
    const Ref<Meltable> meltable = landing->Get<Meltable>();
    if (meltable) {
        meltable->Melt(HEAT, false);
        // Only a drop with a known fireball reports the melting, since the message names it.
        if (parentFireball) Messenger::Broadcast(events::CoverMelted, parentFireball, landing);
    }
    // Anything that cannot melt puts the drop out.
    Die(!meltable);
}

void FlameDrop::Die(bool extinguished) {
    if (Time::Now() - startTime > UNSEEN_AGE) {
        // Spawned first, while the drop is still active at the place of impact.
        Board::Spawn(extinguished ? extinguishParticles : burnParticles, Object()->Position());
    }
    Object()->SetActive(false);
}

}  // namespace glint
