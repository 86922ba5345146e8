/// One level of the catalogue.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/containers/ordered_map.h"
#include "core/kinds.h"
#include "core/levels/level_index.h"

namespace glint {

struct LevelData {
    using Amounts = OrderedMap<std::string, int>;

    /// The level's own scene.
    std::string name;
    int branch = 0;
    /// From 0 within the branch.
    int number = 0;
    int codifiedIndex = 0;
    /// The player's best when the catalogue was built; a win raises it.
    int maxScore = 0;
    LevelType type = LevelType::COLORED;
    int balls = 0;
    /// The thresholds of one, two and three stars; always at least three values.
    std::vector<int> scores;
    /// The game mode's parameter.
    std::optional<std::string> extra;
    int randomGoals = 0;
    /// "COINS" or a `PowerUpType` name, to its quantity.
    std::optional<Amounts> rewards;
    /// "TOTAL", "MAX", "TURNS" and "MOVE" (1 or 0); always present on `FLURRIK` levels.
    std::optional<Amounts> flurriks;

    /// 0 to 3, from the best score.
    int numStars() const;
    /// Whether the map lets the player open it.
    bool IsAvailable() const;
    int AnalyticsCodifiedIndex() const { return branch * 1000 + number + 1; }
    /// -1, 0 or 1 as the level lies before, at or after the last level of the first-time-user funnel.
    int CompareToMaxFTUELevel() const;
};

}  // namespace glint
