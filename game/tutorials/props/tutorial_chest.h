/// The button with which the map's chest tutorial opens its chest.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class TreasureChest;
class TutorialPopover;

class TutorialChest final : public Component {
public:
    Ref<TreasureChest> cofre;
    Ref<TutorialPopover> tutorialPopover;

    static void Describe(TypeBuilder<TutorialChest>& type);

    void ChestClic();
};

}  // namespace glint
