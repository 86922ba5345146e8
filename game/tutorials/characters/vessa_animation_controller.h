/// The heroine: besides reacting to the game she casts the power-ups, sneezes the snow creatures onto the board and
/// conjures the board itself in the first intro.
#pragma once

#include <functional>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/template.h"
#include "tutorials/characters/character_animation_controller.h"

namespace glint {

class ParticleSystem;

class VessaAnimationController final : public CharacterAnimationController {
public:
    Template magic;
    /// These two carry a `TravelParticle`; they gather under `magicParent` and then fly to `magicDestination`.
    Template superAimMagic, introMagic;
    Ref<ParticleSystem> undoMagic;
    Ref<SceneObject> magicParent;
    /// The cannon. The scene sets it; without it super aim never arms.
    Ref<SceneObject> magicDestination;
    Vec3 magicLocalPosition;
    Ref<ParticleSystem> powerUpActivationParticles;

    static void Describe(TypeBuilder<VessaAnimationController>& type);

    /// Sets the trigger named `animation`, a frame later at the earliest. The callback may be empty.
    Routine DoPowerUp(std::string animation, std::function<void()> callback = {}, float callbackDelay = 0,
                      float startDelay = 0);
    void Sneeze() { StartRoutine(DoPowerUp("Flurriks")); }
    /// Sneezes at once; the callback, if any, runs when the sneeze has burst.
    Routine SneezeHoles(std::function<void()> callback);

    void ShowMagic();
    void HideMagic();
    void LaunchMagic();
    void LaunchMagicIntroSecuence1();
    void LaunchMagicIntroSecuence2() { GatherMagic(introMagic); }
    void LaunchMagicIntroSecuence3() { LaunchMagic(); }
    void ShowUndoMagic();

    void ShowBoard();
    void ShowCannon();
    void HideBands();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPowerUpSelected(PowerUpType powerUp);
    void OnSuperAimSelected();
    void OnAnimationEnded(Ref<Animator> animator, const StateInfo& state);
    void GatherMagic(const Template& effect);

    Ref<SceneObject> _magicInstance, _superAimMagicInstance;
};

}  // namespace glint
