/// What one play of a level inherits from the screens before it, and from the play before.
#pragma once

#include <vector>

#include "core/kinds.h"

namespace glint {

/// Outlives the level scene, so a retry starts with the same power-ups. Reached through `GameController::Session`.
struct PlaySession {
    bool playWithFlurriks = false;
    /// The first shot takes one creatures power-up from the inventory.
    bool consumeFlurriks = false;
    /// Reveals the next board as soon as it is loaded, without waiting for the loading panel.
    bool generateLevelWithoutWaiting = false;
    std::vector<PowerUpType> startingPowerUps;
    /// Attempts in a row at the level `lastLevelCodifiedNumber`.
    int attemptsNeeded = 0;
    int lastLevelCodifiedNumber = -1;
};

}  // namespace glint
