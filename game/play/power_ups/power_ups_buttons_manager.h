/// The bar of power-ups in a level: deals the configured ones into its slots, and greys out those still locked.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/assets.h"
#include "play/power_ups/power_up_button.h"

namespace glint {

class IntroTutorial;
struct LevelData;

class PowerUpsButtonsManager final : public Component {
public:
    /// The bar's picture by the number of its power-ups; the last also serves for more. None draws nothing.
    SpritePtr backgroundFor0, backgroundFor1, backgroundFor2, backgroundFor3;
    Ref<PowerUpButton> superAimButton, boostersPackButton, sunBlastButton, fireballButton;
    /// A button goes under the first child of its slot.
    std::vector<Ref<SceneObject>> powerUpSlots;
    /// These have one entry for each slot.
    std::vector<Ref<Label>> remainingPowerUps, prices;
    std::vector<Ref<SceneObject>> coinBackgrounds, scalableElements, freeTags;
    Ref<IntroTutorial> introTutorial;

    static void Describe(TypeBuilder<PowerUpsButtonsManager>& type);

    void ConfigurePowerUps();
    void DisablePowerUpsForLevel();

    /// Each holds the three other buttons back, for as long as a lesson teaches that one.
    void EnableExclusiveSuperAim() { HoldBackAllBut(superAimButton); }
    void EnableExclusiveSunBlast() { HoldBackAllBut(sunBlastButton); }
    void EnableExclusiveBoostersPack() { HoldBackAllBut(boostersPackButton); }
    void EnableExclusiveFireball() { HoldBackAllBut(fireballButton); }
    /// All that the player has unlocked, none held back.
    void EnableAllButtons();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLevelToLoad(const LevelData* level, const std::string& scene);

    std::array<Ref<PowerUpButton>, 4> Buttons() const {
        return {superAimButton, boostersPackButton, sunBlastButton, fireballButton};
    }
    /// What each slot that is in use holds: none for a power-up that has no button on the bar.
    std::vector<Ref<PowerUpButton>> SlotContents() const;
    void Seat(PowerUpButton& button, std::size_t slot) const;
    void HoldBackAllBut(Ref<PowerUpButton> kept);

    const LevelData* _levelLoaded = nullptr;
};

}  // namespace glint
