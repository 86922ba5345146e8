/*
 * Answers questions about the loaded catalogue: which record an index means, what a level unlocks,
 * how many stars a score earns and which text a goal or a loss shows. `Instance` fills the
 * catalogue on first use, and the other methods look things up in its maps. Callers pass levels
 * either as a number counted from 1 with a branch, or as one codified index with the branch in the
 * high 16 bits. Scores and stars go to and come from the player record, so the loaded user matters
 * as much as the catalogue.
 */
#include "core/levels/level.h"

#include <fmt/format.h>

#include "core/player/save_manager.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

struct GoalTexts {
    const char* goal;
    const char* lose;
};

GoalTexts TextsOf(LevelType type) {
    switch (type) {
        case LevelType::COLORED: return {"break_pink", "lose_break_pink"};
        case LevelType::TORCH: return {"extingish_torches", "lose_extingish_torches"};
        case LevelType::COLORED_AND_TORCH: return {"pink_and_torches", "lose_pink_and_torches"};
        case LevelType::DROP_HEART: return {"drop_hearts", "lose_drop_hearts"};
        case LevelType::TROLLS_CRYSTALS: return {"illuminate_gems", "lose_illuminate_gems"};
        case LevelType::TROLLS: return {"awake_trolls", "lose_awake_trolls"};
        case LevelType::BUILD_A_SCULPTURE:
            return {"Build the sculpture by placing the pieces in order", "Oh no! You haven't finished the sculpture."};
        case LevelType::FIGHT_THE_FREEZING: return {"clear_snow", "lose_clear_snow"};
        case LevelType::HOLES: return {"holes", "lose_holes"};
        case LevelType::FLURRIK: return {"hit_flurriks", "lose_hit_flurriks"};
        case LevelType::PAINT: return {"paint", "lose_paint"};
        case LevelType::SCORE: return {"reach_score", "lose_score"};
    }
    // The type is cast from a number in the catalogue without a range check, so an unlisted value
    // can get here. Empty texts still convert to `std::string`, which null pointers would not.
    return {"", ""};
}

}  // namespace

Level* Level::Instance() {
    Level& level = World::Service<Level>();
    // The flag is set at the end of a successful reload, so after an exception the next call reads
    // again.
    if (!level._built) level.ReloadLevelsInfo();
    return &level;
}

LevelData& Level::SelectedLevel() const {
    if (LevelData* level = levelsData().ValueOr(selectedLevelIndex, nullptr)) return *level;
    throw std::out_of_range(
        fmt::format("The catalogue has no level {} on branch {}.", GetSelectedLevelNumber(), GetSelectedLevelBranch()));
}

LevelData* Level::GetLevel(int levelNumber, int branch) const {
    // Level 3 of branch 5 is looked up as {2, 5}. Level 0 of branch 5 becomes {4} on the main
    // path, which is the fifth level there.
    const LevelIndex index = levelNumber == 0 ? LevelIndex{branch - 1} : LevelIndex{levelNumber - 1, branch};
    return levelsData().ValueOr(index, nullptr);
}

Tutorials Level::GetTutorialByLevel(int codifiedIndex) const {
    return _catalogue.tutorialsByLevel.ValueOr(codifiedIndex, Tutorials::NONE);
}

bool Level::IsLevelTutorial(Tutorials tutorial, int codifiedIndex) const {
    return GetTutorialByLevel(codifiedIndex) == tutorial;
}

bool Level::IsLevelTutorial(PowerUpType powerUp, int codifiedIndex) const {
    switch (powerUp) {
        case PowerUpType::SUPER_AIM: return IsLevelTutorial(Tutorials::SUPER_AIM, codifiedIndex);
        case PowerUpType::FLURRIKS: return IsLevelTutorial(Tutorials::FLURRIKS, codifiedIndex);
        case PowerUpType::BOOSTERS_PACK: return IsLevelTutorial(Tutorials::BOOSTERS_PACK, codifiedIndex);
        case PowerUpType::SUN_BLAST: return IsLevelTutorial(Tutorials::SUN_BLAST, codifiedIndex);
        default: return false;
    }
}

int Level::GetLevelByTutorial(Tutorials tutorial) const {
    // When several levels carry the tutorial, the first in the map's order is returned.
    for (const auto& [level, carried] : _catalogue.tutorialsByLevel)
        if (carried == tutorial) return level;
    return 0;
}

int Level::UnlockPowerupInLevel(PowerUpType powerUp) const {
    const auto unlock = _catalogue.unlockPowerupInLevel.find(powerUp);
    return unlock == _catalogue.unlockPowerupInLevel.end() ? -1 : unlock->second;
}

bool Level::IsBoosterUnlocked(Booster booster, int codifiedIndex) const {
    const auto unlock = _catalogue.explainBoosterInLevel.find(booster);
    return unlock != _catalogue.explainBoosterInLevel.end() && codifiedIndex >= unlock->second;
}

bool Level::IsPowerUpUnlocked(PowerUpType powerUp, int codifiedIndex) const {
    const int branch = LevelIndex::FromCodified(codifiedIndex).Branch;
    if (branch == LevelIndex::IN_PROGRESS_BRANCH) return true;
    if (powerUp == PowerUpType::GROWING_BALL_PRE_LEVEL) return IsBoosterUnlocked(Booster::growingBall, codifiedIndex);
    if (powerUp == PowerUpType::DOUBLE_BALL_PRE_LEVEL) return IsBoosterUnlocked(Booster::doubleBall, codifiedIndex);
    // Level 3 of branch 12 has the index 786435, which would pass any main-path threshold, so the
    // branch number 12 is compared instead.
    const int position = branch == LevelIndex::MAIN_PATH ? codifiedIndex : branch;
    // `contains` must be asked first: a power-up that no level introduces has the threshold -1,
    // which every position here would reach.
    return _catalogue.unlockPowerupInLevel.contains(powerUp) && position >= UnlockPowerupInLevel(powerUp);
}

void Level::SaveLevelData(int stars) const {
    const LevelData& level = SelectedLevel();
    // The record's `maxScore` is stored as it stands, so a new best must be put there before this
    // call.
    SaveManager::User().SetScore(level.codifiedIndex, level.maxScore);
    SaveManager::User().SetStar(level.codifiedIndex, stars);
}

int Level::GetStarsByLevelAndScore(int codifiedIndex, int score) const {
    const LevelData* level = levelsData().ValueOr(LevelIndex::FromCodified(codifiedIndex), nullptr);
    if (!level) return 1;
    // With thresholds 100, 200 and 300, a score of 250 gives 2 and a score of 50 still gives 1.
    // The first threshold is not looked at here, unlike in `numStars`, which gives 0 below it.
    if (score >= level->scores[2]) return 3;
    return score >= level->scores[1] ? 2 : 1;
}

bool Level::PendingLastBranch() const {
    const VelmoraUser& user = SaveManager::User();
    // `MaxLevel` counts from 0 and branches from 1, hence the added one. The search goes down to
    // the nearest branch that exists and judges that one alone, so gaps in older branches do not
    // count.
    for (int branch = user.MaxLevel() + 1; branch >= 2; --branch) {
        if (!GetLevel(1, branch)) continue;
        // Numbers must be consecutive within a branch, because the first missing one ends the
        // loop.
        for (int number = 1; const LevelData* level = GetLevel(number, branch); ++number)
            if (!user.ScoresDict().contains(level->codifiedIndex)) return true;
        return false;
    }
    return false;
}

std::string Level::GetGoalDescription(LevelType type) { return TextsOf(type).goal; }

std::string Level::GetWinDescription(int stars) {
    // The letter is drawn even when the star count is out of range and the result is empty. Two
    // stars give a key such as "2star_b".
    const char variant = "abc"[Random::Cosmetic().Range(0, 3)];
    return stars >= 1 && stars <= 3 ? fmt::format("{}star_{}", stars, variant) : "";
}

std::string Level::GetLoseDescription(LoseType loseType) const {
    switch (loseType) {
        // This case needs a selected level that exists, or `SelectedLevel` throws.
        case LoseType::NO_MORE_BALLS: return TextsOf(SelectedLevel().type).lose;
        case LoseType::FRAGILE_OBJECT_BROKEN: return "Oh no! You broke the crystal object!";
        case LoseType::TROLL_CRYSTAL_DESTROYED: return "Oops! You destroyed a troll gem!";
    }
    return "";
}

}  // namespace glint
