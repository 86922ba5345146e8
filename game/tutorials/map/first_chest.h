/// The first treasure chest of the map, out of which two snow creatures leap.
#pragma once

#include "map/chests/treasure_chest.h"

namespace glint {

class FirstChest final : public Chest {
public:
    /// The second may be left out.
    Ref<SceneObject> chestFlurriks1, chestFlurriks2;
    /// The length of their leap. With 0, the first one's animator is asked.
    float chestFlurriksClip = 0;

    static void Describe(TypeBuilder<FirstChest>& type);

    void DoChestFlurriksAppear() override;

private:
    Routine Leap();
    void ShowCreatures(bool shown);
};

}  // namespace glint
