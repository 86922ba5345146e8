/*
 * Turns power-up events and clip events into Vessa's animations, particles and spells. Selected
 * power-ups go through the `DoPowerUp` routine, which sets the animator's trigger. Spells live in
 * two handles: `_magicInstance` for the one that `ShowMagic` makes, and `_superAimMagicInstance`
 * for one that is gathered and later launched, by super aim and the intro alike. The broadcast end
 * of an animation state launches the super aim spell and removes the shown magic once it has
 * faded.
 */
#include "tutorials/characters/vessa_animation_controller.h"

#include "core/bus/messenger.h"
#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"
#include "play/events.h"
#include "tutorials/events/state_broadcast.h"
#include "tutorials/intro_tutorial.h"
#include "ui/effects/travelling_particles.h"

namespace glint {
namespace {

constexpr float SNEEZE_SECONDS = 1;

std::string_view ControllerFor(Tutorials tutorial) {
    switch (tutorial) {
        case Tutorials::INTRO: return "Vessa_With_Tutorial_Intro";
        case Tutorials::HEART: return "Vessa_With_Harrowin_Intro";
        case Tutorials::HOLES: return "Vessa_With_Pumbo_Intro";
        default: return "Vessa_AnimationController";
    }
}

void PlaySunBlastSound() {
    const auto sound = SoundManager::Instance();
    if (sound && sound->GameSounds) sound->PlayOneShot(sound->GameSounds->sunBlastCreation);
}

}  // namespace

void VessaAnimationController::Describe(TypeBuilder<VessaAnimationController>& type) {
    using Self = VessaAnimationController;
    type.Extends<CharacterAnimationController>()
        .Field("magic", &Self::magic)
        .Field("superAimMagic", &Self::superAimMagic)
        .Field("introMagic", &Self::introMagic)
        .Field("undoMagic", &Self::undoMagic)
        .Field("magicParent", &Self::magicParent)
        .Field("magicDestination", &Self::magicDestination)
        .Field("magicLocalPosition", &Self::magicLocalPosition)
        .Field("powerUpActivationParticles", &Self::powerUpActivationParticles)
        .Method("ShowMagic", &Self::ShowMagic)
        .Method("HideMagic", &Self::HideMagic)
        .Method("LaunchMagic", &Self::LaunchMagic)
        .Method("LaunchMagicIntroSecuence1", &Self::LaunchMagicIntroSecuence1)
        .Method("LaunchMagicIntroSecuence2", &Self::LaunchMagicIntroSecuence2)
        .Method("LaunchMagicIntroSecuence3", &Self::LaunchMagicIntroSecuence3)
        .Method("ShowUndoMagic", &Self::ShowUndoMagic)
        .Method("ShowBoard", &Self::ShowBoard)
        .Method("ShowCannon", &Self::ShowCannon)
        .Method("HideBands", &Self::HideBands);
}

void VessaAnimationController::OnCreate() {
    CharacterAnimationController::OnCreate();
    LoadController(ControllerFor(LevelTutorial()));
}

void VessaAnimationController::OnStart() {
    CharacterAnimationController::OnStart();
    Messenger::AddListener(events::PowerUpSelected, this, &VessaAnimationController::OnPowerUpSelected);
    Messenger::AddListener(events::SuperAimSelected, this, &VessaAnimationController::OnSuperAimSelected);
    // Both kinds of spell rely on this: it clears away magic that has played out, and sends off a
    // super aim spell that is still held.
    Messenger::AddListener(events::AnimationEnded, this, &VessaAnimationController::OnAnimationEnded);
    if (introTutorial) introTutorial->CharacterLoaded(_animator, Character::VESSA);
}

void VessaAnimationController::OnPowerUpSelected(PowerUpType powerUp) {
    if (powerUp == PowerUpType::SUN_BLAST) StartRoutine(DoPowerUp("Sunblast", PlaySunBlastSound));
    // On a holes level this plays the activation particles alone, because `DoPowerUp` leaves out
    // the trigger; the sneeze itself comes from `SneezeHoles`.
    if (powerUp == PowerUpType::FLURRIKS) Sneeze();
    if (powerUp == PowerUpType::UNDO) StartRoutine(DoPowerUp("Undo"));
}

void VessaAnimationController::OnSuperAimSelected() {
    // A spell still held from an earlier selection goes first, since `GatherMagic` overwrites the
    // handle and the old one would stay under `magicParent`.
    Destroy(_superAimMagicInstance);
    GatherMagic(superAimMagic);
    StartRoutine(DoPowerUp("SuperAim"));
}

void VessaAnimationController::OnAnimationEnded(Ref<Animator> animator, const StateInfo& state) {
    // Not compared with `_animator`, because this state belongs to the magic's own animator.
    // `HideMagic` has already let go of that object, so this is where it is destroyed.
    if (state.IsName("VessaMagicOut")) Destroy(animator->Object());
    // Super aim waits for its spell, which must fly even when a flinch or a cheer cuts the casting short.
    if (animator == _animator && state.IsName("SuperAim")) LaunchMagic();
}

// The name and callback are taken by value because the routine outlives the call: its waits return
// to the caller, whose temporaries are gone by the time it resumes.
Routine VessaAnimationController::DoPowerUp(std::string animation, std::function<void()> callback, float callbackDelay,
                                            float startDelay) {
    co_await Seconds(startDelay);
    if (powerUpActivationParticles) powerUpActivationParticles->Play();
    // On a holes level the mode times the sneeze itself.
    const bool holesSneeze =
        Strings::EqualsIgnoreCase(animation, "Flurriks") && Level::Instance()->SelectedLevel().type == LevelType::HOLES;
    // Only the trigger is left out for a holes sneeze; the particles above and the callback below
    // still run.
    if (!holesSneeze) Trigger(animation);
    // A delay of 0 skips the wait altogether, so the sun blast's sound starts in the same step as
    // its trigger.
    if (callbackDelay != 0) co_await Seconds(callbackDelay);
    if (callback) callback();
}

Routine VessaAnimationController::SneezeHoles(std::function<void()> callback) {
    // Plays the state directly instead of setting a trigger as `DoPowerUp` does, so that the wait
    // below is measured from the start of the sneeze.
    Play("Flurriks");
    if (!callback) co_return;
    co_await Seconds(SNEEZE_SECONDS);
    callback();
}

void VessaAnimationController::ShowMagic() {
    // One magic at a time: further calls do nothing until `HideMagic` has cleared the handle.
    if (!magic || _magicInstance || IsLevelWon()) return;
    _magicInstance = Instantiate(magic, Object()->Position(), {}, Object()->Parent());
    _magicInstance->Get<Animator>()->Play("VessaMagicIntro", 0, 0.01f);
}

void VessaAnimationController::HideMagic() {
    if (_magicInstance) _magicInstance->Get<Animator>()->SetTrigger("Out");
    // Cleared at once, while the old magic is still playing its way out, so `ShowMagic` can
    // already make a new one.
    _magicInstance = nullptr;
}

void VessaAnimationController::GatherMagic(const Template& effect) {
    if (!effect) return;
    _superAimMagicInstance = Instantiate(effect, magicParent);
    // Set after parenting, so the offset is measured from `magicParent` and the spell moves with
    // it until launched.
    _superAimMagicInstance->SetLocalPosition(magicLocalPosition);
}

void VessaAnimationController::LaunchMagic() {
    if (!_superAimMagicInstance) return;
    // Detached first, so that her movements no longer carry the spell along while it flies.
    _superAimMagicInstance->SetParent(nullptr);
    _superAimMagicInstance->Get<TravelParticle>()->destination = magicDestination;
    // Clearing the handle makes a second launch harmless: if a clip event has already sent the
    // spell off, the end of the "SuperAim" state finds nothing to launch.
    _superAimMagicInstance = nullptr;
}

// The first of three steps: this one plays the particles, the second gathers `introMagic`, and the
// third launches it. The third does nothing if no spell is held.
void VessaAnimationController::LaunchMagicIntroSecuence1() {
    if (powerUpActivationParticles) powerUpActivationParticles->Play();
}

void VessaAnimationController::ShowUndoMagic() {
    if (undoMagic) undoMagic->Play();
}

void VessaAnimationController::ShowBoard() {
    // The board, cannon and bands belong to the intro tutorial; on levels without one, these three
    // calls do nothing.
    if (introTutorial) introTutorial->VessaShowBoard();
}

void VessaAnimationController::ShowCannon() {
    if (introTutorial) introTutorial->VessaShowCannon();
}

void VessaAnimationController::HideBands() {
    if (introTutorial) introTutorial->VessaHideBands();
}

GLINT_COMPONENT(VessaAnimationController);

}  // namespace glint
