/// The friend who stands across the board from Vessa, and marvels at her spells.
#pragma once

#include "tutorials/characters/character_animation_controller.h"

namespace glint {

class CompanionAnimationController final : public CharacterAnimationController {
public:
    static void Describe(TypeBuilder<CompanionAnimationController>& type);

    void DoImpressed() { Trigger("PowerUp"); }
    /// Intro clips may announce themselves with this; nothing depends on it.
    void IntroAnimLoaded() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPowerUpSelected(PowerUpType powerUp);

    float wowTime = 0;
};

}  // namespace glint
