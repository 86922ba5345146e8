/// The campaign's difficulty curve, and the balls and stars that put a level on it.
#pragma once

#include "tools/levels/proving_ground.h"

namespace glint {

/// One of the first levels, which every player should win.
bool IsGentle(const LevelData& level);

/// The share of attempts that the casual player should win.
float TargetWinRate(const LevelData& level);

float WinRate(const std::vector<Attempt>& attempts);
/// The score that this share of the wins stay below; 0 without a win.
int WinningScore(const std::vector<Attempt>& attempts, float share);

/// The level with the number of balls that meets its target, and with star thresholds from the scores then measured.
/// With `keepBalls` it keeps the balls it has and sets the stars alone.
LevelData Balance(ProvingGround& ground, LevelData level, int seeds, bool keepBalls = false);

/// Rewrites the balls and scores of the level's line in the catalogue file, and leaves all else as it is.
void WriteToCatalogue(const LevelData& level);

}  // namespace glint
