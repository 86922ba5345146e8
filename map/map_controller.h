/// The world map's controller, and what the rest of the game remembers of the map between visits.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class MapController final : public Component {
public:
    /// Makes the map play its introduction when it is next entered.
    static bool& comingFromLevelZero();

    /// Finds the nearest closed road block ahead of the player.
    static void RefreshRoadblockInfo();
    static bool IsUserInRoadblock();
};

}  // namespace glint
