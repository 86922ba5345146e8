/// One power-up in the level dialog's row: a tap ticks it, unticks it, or offers it for sale.
#pragma once

#include "engine/scene/component.h"
#include "ui/power_ups/pre_level_icons.h"

namespace glint {

class Label;
class ParticleSystem;
class PreLevelPowerUps;

class PreLevelPowerUpElement final : public Component, public PreLevelIcons {
public:
    PowerUpType powerUpType = PowerUpType::NONE;
    Ref<Label> numberText;
    Ref<SceneObject> numberBackground, plusSign, tickBackground, freeBackground;
    /// Unticked, and ticked.
    Ref<SceneObject> backgroundBlue, backgroundGreen;
    Ref<ParticleSystem> selectParticles;

    static void Describe(TypeBuilder<PreLevelPowerUpElement>& type);

    /// A kind that this device has never shown is introduced, with one as a gift to a player who has none.
    void Configure(Ref<PreLevelPowerUps> manager, PowerUpType type, bool free, bool selected, bool disableInteraction);
    /// What a tap does. A free power-up cannot be unticked.
    void Select();

private:
    int Owned() const;
    std::string IntroducedKey() const;
    Routine Introduce();
    void SetTicked(bool ticked);
    void ShowState() const;
    void RefreshNumber() const;

    Ref<PreLevelPowerUps> _manager;
    bool _selected = false;
    bool _free = false;
};

}  // namespace glint
