/// The level dialog's row of power-ups to take along, and the banner that introduces a new one.
#pragma once

#include <vector>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "ui/power_ups/power_up_unlocked_popover.h"

namespace glint {

class AnimatorController;
class MaskedBackground;
struct LevelData;

class PreLevelPowerUps final : public Component {
public:
    Template elementTemplate;
    /// The parent of the elements.
    Ref<SceneObject> layout;
    /// Hidden while there is no element.
    Ref<SceneObject> background;
    /// These two bring a new element into view.
    Asset<AnimatorController> powerupUnlockedAnimator;
    Template powerUpUnlockedParticle;

    /// The banner, which has a `CanvasGroup`.
    Ref<SceneObject> preLevelBoosterUnlocked;
    Ref<Label> preLevelBoosterUnlockedText;
    Ref<MaskedBackground> preLevelBoosterUnlockedBackground;
    std::vector<PowerUpUnlockedText> texts;

    /// In the order in which they were ticked.
    std::vector<PowerUpType> powerUpsSelected;

    static void Describe(TypeBuilder<PreLevelPowerUps>& type);

    /// Starts afresh, with an element for each of those kinds that the player has unlocked.
    void Init(const std::vector<PowerUpType>& offered, const LevelData& level);
    void Select(PowerUpType type);
    void Remove(PowerUpType type) { std::erase(powerUpsSelected, type); }
    void ShowBoosterUnlocked(PowerUpType type);

private:
    void AddElement(PowerUpType type, const LevelData& level);
    void OnTap(const Vec3&) { HideBoosterUnlocked(); }
    void HideBoosterUnlocked();
    void StopWaitingForTap();
    Routine FadeBanner(float from, float to);

    RoutineHandle _fading;
};

}  // namespace glint
