/*
 * Runs the snow giant's roar, his snow and his sound, and takes him off boards that do not fight
 * the freezing. `Roar` sets the trigger and raises `isRoaring`, and the broadcast end of the
 * "Roar" state lowers it again.
 */
#include "tutorials/characters/grumbler_animation_controller.h"

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/host/log.h"
#include "engine/scene/type_builder.h"
#include "tutorials/events/state_broadcast.h"

namespace glint {

void GrumblerAnimationController::Describe(TypeBuilder<GrumblerAnimationController>& type) {
    type.Field("particles", &GrumblerAnimationController::particles)
        .Method("Roar", &GrumblerAnimationController::Roar)
        .Method("ThrowSnow", &GrumblerAnimationController::ThrowSnow)
        .Method("PlayRoarSound", &GrumblerAnimationController::PlayRoarSound);
}

void GrumblerAnimationController::OnStart() {
    Object()->SetActive(Level::Instance()->SelectedLevel().type == LevelType::FIGHT_THE_FREEZING);
    Messenger::AddListener(events::AnimationEnded, this, &GrumblerAnimationController::OnAnimationEnded);
}

void GrumblerAnimationController::Roar() {
    // Looked up at the first roar and then kept. Without an animator the method returns before
    // `isRoaring` is raised, since no state would ever end to lower it.
    if (!_animator) _animator = Get<Animator>();
    if (!_animator) return Log::Error("_animator is null");
    _animator->SetTrigger("Roar");
    isRoaring = true;
}

void GrumblerAnimationController::OnAnimationEnded(Ref<Animator> animator, const StateInfo& state) {
    // The broadcast carries the animator whose state ended, so the comparison keeps another
    // character's "Roar" from ending this one.
    if (animator == _animator && state.IsName("Roar")) isRoaring = false;
}

void GrumblerAnimationController::ThrowSnow(int show) {
    if (particles) particles->SetActive(show == 1);
}

void GrumblerAnimationController::PlayRoarSound() {
    const auto sound = SoundManager::Instance();
    if (sound && sound->GameSounds) sound->PlayOneShot(sound->GameSounds->grumblerBlows);
}

GLINT_COMPONENT(GrumblerAnimationController);

}  // namespace glint
