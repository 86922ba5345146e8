/// The sun blast's button: takes the aim from the cannon, and puts a bomb under a spotlight in the player's hand.
#pragma once

#include "engine/scene/template.h"
#include "play/power_ups/power_up_button.h"

namespace glint {

class DraggableBomb;
class MaskedBackground;

class SunBlastPowerUpButton final : public PowerUpButton {
public:
    Template bombPrefab;
    Ref<SceneObject> bombSpawnPoint;
    /// Gathers at the spawn point until the bomb is there.
    Template particles;
    float showBombDelay = 1.2f;
    Ref<MaskedBackground> maskedBackground;
    /// For a bomb of the reference radius.
    Vec2 maskSize{0.8f};
    float opacityFromAlpha = 0, opacityToAlpha = 0.6f;

    Ref<DraggableBomb> bombSpawned;

    static void Describe(TypeBuilder<SunBlastPowerUpButton>& type);

    void PowerUpSelected() override;
    void Deactivate() override;
    void Explode();

private:
    void OnStart() override;
    void PlaceBomb();
    void OnBombDragFinished();
    void OnBombExploded();
    void OnLevelOver();

    RoutineHandle _summoning;
    /// The bombs placed in this level.
    int bombTutorialCounter = 0;
};

}  // namespace glint
