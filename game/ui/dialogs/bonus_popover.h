/// Lists the rewards of the level just won when the map opens, and grants them as it closes.
#pragma once

#include <vector>

#include "core/containers/ordered_map.h"
#include "core/kinds.h"
#include "core/levels/level_index.h"
#include "engine/render/assets.h"
#include "engine/scene/template.h"
#include "play/dialogs/popover.h"

namespace glint {

class Label;

/// Lies in the map scene, active and invisible.
class BonusPopover final : public Popover {
public:
    Ref<Label> bonusText;
    /// Has a label, and an image called "Picture".
    Template rewardBox;
    Ref<SceneObject> rewardBoxesParent;
    /// Coins at 0, creatures at 3, super aim at 4, undo at 5.
    std::vector<SpritePtr> bonusSprites;

    static void Describe(TypeBuilder<BonusPopover>& type);

    void Show() override;
    void Hide() override;
    void AcceptBonus();

private:
    /// The reward code of coins; the others are `PowerUpType` values.
    static constexpr int COINS = -1;

    void OnStart() override;
    void OnFrame() override;
    void DelayedShow();
    void AddBox(int code, int quantity);

    LevelIndex index{-1};
    OrderedMap<int, int> rewards;
    std::vector<Ref<SceneObject>> rewardBoxes;
    bool _shown = false;
};

}  // namespace glint
