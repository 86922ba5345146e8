/*
 * Runs the burning ball's looping sound, its flame drops, and the melting and painting of what its
 * flame passes. OnEnable starts the sound and, once per ball, the DropFire routine, while
 * FireballIceDetector feeds GoingThroughObject from its trigger with its own heat. Both paths stop
 * acting once HasEnded() is true, and Die detaches the flames before the base class finishes the
 * ball.
 */
#include "flight/balls/fireball.h"

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/sound/sound_manager.h"
#include "elements/base/collisionable_object.h"
#include "elements/board.h"
#include "elements/melting/flame_drop.h"
#include "elements/melting/meltable.h"
#include "engine/math/random.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"
#include "flight/shot/element_kinds.h"
#include "play/controller/game_controller.h"

namespace glint {
namespace {

constexpr float FLAME_LINGER_SECONDS = 2;

bool IsFightingTheFreezing() {
    // The controller is tested first, so the level is not consulted when there is none.
    return GameController::instance && Level::Instance()->SelectedLevel().type == LevelType::FIGHT_THE_FREEZING;
}

}  // namespace

void Fireball::Describe(TypeBuilder<Fireball>& type) {
    type.Extends<Ball>()
        .Field("flameParticles", &Fireball::flameParticles)
        .Field("spreadingFireParticles", &Fireball::spreadingFireParticles)
        .Field("minTimeBetweenDrops", &Fireball::minTimeBetweenDrops)
        .Field("maxTimeBetweenDrops", &Fireball::maxTimeBetweenDrops);
}
GLINT_COMPONENT(Fireball);
GLINT_COMPONENT(StickyFireball);

void Fireball::OnEnable() {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlayFireLoop();
    // The exchange returns the old flag, so only the first enabling starts the routine.
    if (!std::exchange(droppingFire, true)) StartRoutine(DropFire());
}

void Fireball::OnDisable() {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->StopFireLoop();
}

Routine Fireball::DropFire() {
    while (true) {
        // The upper bound is lifted to the lower one if the two are set the wrong way round: a
        // minimum of 3 and a maximum of 1 give a wait of 3 seconds.
        co_await Seconds(Random::Range(minTimeBetweenDrops, std::max(minTimeBetweenDrops, maxTimeBetweenDrops)));
        // A paused or ended ball skips this drop but keeps the routine alive, so dropping resumes
        // after a pause.
        if (physicsPaused || HasEnded()) continue;
        const Ref<SceneObject> object = Board::Spawn(spreadingFireParticles, Object()->Position());
        if (const Ref<FlameDrop> drop = object ? object->Get<FlameDrop>() : nullptr) {
            drop->parentFireball = this;
            drop->toIgnore = Object();
            drop->paintedColor = PaintedColor();
        }
    }
}

void Fireball::GoingThroughObject(Ref<SceneObject> other, int heat) {
    if (const Ref<Meltable> meltable = other->Get<Meltable>()) {
        meltable->Melt(heat, true);
        if (IsFightingTheFreezing()) Messenger::Broadcast(events::CoverMelted, this, other);
    }
    if (painted) ElementKinds::Paint(other->Get<CollisionableObject>(), _paintColor);
}

void Fireball::FallsIntoWater() {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
        sounds->PlayFallIntoWaterSound(Board::PanAt(Object()->Position().x), true);
    }
    if (splashParticle) Instantiate(splashParticle, Underside());
}

void Fireball::Die(const Template& particle) {
    // The flames must leave the ball before Ball::Die runs, so that they can outlive it. Emission
    // stops at once, and particles already in the air get FLAME_LINGER_SECONDS to fade.
    if (flameParticles && !IsGone()) {
        flameParticles->SetParent(nullptr);
        for (const auto& flames : flameParticles->GetAllInChildren<ParticleSystem>()) flames->emitting = false;
        Destroy(flameParticles, FLAME_LINGER_SECONDS);
    }
    Ball::Die(particle);
}

void FireballIceDetector::Describe(TypeBuilder<FireballIceDetector>& type) {
    type.Field("fireball", &FireballIceDetector::fireball).Field("heat", &FireballIceDetector::heat);
}
GLINT_COMPONENT(FireballIceDetector);

void FireballIceDetector::OnTriggerEnter(Ref<Collider> other) {
    if (fireball && !fireball->HasEnded()) fireball->GoingThroughObject(other->Object(), heat);
}

}  // namespace glint
