/// Spots trick shots, and rewards them with boosters.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class TileToBooster;

class SpecialShots final : public Component {
public:
    Ref<TileToBooster> tileToBooster;
    int hitsScoreMultiplier = 20;
    int hitsCrackCeiling = 2;
    float timeColossalBall = 12;
};

}  // namespace glint
