/// Turns tiles and waiting balls into boosters.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class TileToBooster final : public Component {
public:
    Template growingBoosterBallPrefab, fireBoosterBallPrefab, scoreBoosterBallPrefab, doubleBoosterBallPrefab,
        shockwaveBoosterBallPrefab, gummyBoosterBallPrefab;
};

}  // namespace glint
