/*
 * Derives a level's stars, its availability and its place against the first-time-user limit from
 * its own record, the player record and the configuration.
 */
#include "core/levels/level_data.h"

#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"

namespace glint {

int LevelData::numStars() const {
    // The highest threshold is tried first, so thresholds are expected to rise.
    for (int stars = 3; stars > 0; --stars)
        if (maxScore >= scores.at(stars - 1)) return stars;
    return 0;
}

bool LevelData::IsAvailable() const {
    const bool onMainPath = branch == LevelIndex::MAIN_PATH;
    if (onMainPath && number == 0) return true;
    const VelmoraUser& user = SaveManager::User();
    if (user.GetScore(codifiedIndex) > 0) return true;
    // `GetLevel` counts from 1, so passing this number, counted from 0, yields the level before.
    // For a branch's first level it yields the main-path level that the branch leaves from.
    const LevelData* predecessor = Level::Instance()->GetLevel(number, branch);
    if (predecessor && predecessor->numStars() > 0) return true;
    return onMainPath && number == user.MaxLevel();
}

int LevelData::CompareToMaxFTUELevel() const {
    const int position = branch == LevelIndex::MAIN_PATH ? number + 1 : branch;
    const int last = AppConfig::Instance()->MaxFTUELevel;
    return (position > last) - (position < last);
}

}  // namespace glint
