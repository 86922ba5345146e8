/// The pedestal of one level: shows its number and stars, and asks for its dialog when tapped.
#pragma once

#include <array>

#include "core/levels/level_index.h"
#include "engine/render/assets.h"
#include "map/nodes/map_button.h"

namespace glint {

class SpriteRenderer;

class LevelButton final : public ResizableMapButton {
public:
    int branch = 0;
    int number = 0;  ///< From 1; 0 for a level that is not there yet.
    /// The playable look and the locked one.
    Ref<SceneObject> activeObject, inactiveObject;
    Ref<SceneObject> star1, star2, star3, hollowStar1, hollowStar2, hollowStar3;
    std::array<SpritePtr, 10> numbers;
    SpritePtr questionMark;
    /// The X is the digit's place in a number of three digits, or of two.
    Ref<SpriteRenderer> digitXOO, digitOXO, digitOOX, digitXO, digitOX;
    Ref<SceneObject> selectParticles;
    /// False for a level that is not in the catalogue, or on a branch that the player has not reached.
    bool IsEnabled = true;

    static void Describe(TypeBuilder<LevelButton>& type);

    /// The node last tapped.
    static LevelIndex& selectedLevelIndex();
    static void InitAllActiveLevelButtons();

    /// Refreshes the look from the catalogue and the player record.
    void Init();
    bool OnClick(bool ignoreBlock) override;

private:
    void OnCreate() override;
    void OnDisable() override { DeactivateParticles(); }
    void UpdateTransform() override;
    void ShowNumber();
    void ShowStars(int stars);
    void SelectLevel();
    void ComingSoon();
    void DeactivateParticles();
};

}  // namespace glint
