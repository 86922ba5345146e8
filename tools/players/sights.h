/// What the aim line tells a player: where each shot first lands, and whether that is worth hitting.
#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace glint {

class BuildingObject;

struct Sight {
    float degrees = 90;
    /// 1 for a goal, less for what only clears the way, 0 for walls, water and hazards.
    float appeal = 0;
};

/// One for every degree or so of the barrel's range, on the board as it stands now.
std::vector<Sight> SurveyBoard();

/// The sculpture's blocks that are not yet in their place, the next one first; none on other types of level.
std::vector<Ref<BuildingObject>> BlocksToHit();

}  // namespace glint
