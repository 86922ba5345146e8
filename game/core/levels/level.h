/// The level catalogue: every level's record, the selected level, and where each tutorial, power-up and booster comes
/// in.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "core/helpers/json_fwd.h"
#include "core/levels/level_data.h"

namespace glint {

/// Records keep their address for the whole run, also across a reload, so a `LevelData*` may be stored.
class Level {
public:
    using LevelIndex = glint::LevelIndex;

    LevelIndex selectedLevelIndex;
    /// The analytics index of the level last started from the map.
    int lastPlayedLevelCodifiedIndex = 0;

    /// Never null. The first call reads the catalogue and the player's best scores, so the player record must be
    /// loaded by then. A malformed catalogue raises `std::runtime_error`.
    static Level* Instance();
    /// Reads both again; after a failure the previous catalogue stays.
    void ReloadLevelsInfo();

    /// Raises `std::out_of_range` when the selected index has no record.
    LevelData& SelectedLevel() const;
    void SetSelectedLevel(const LevelData& level) { selectedLevelIndex = {level.number, level.branch}; }
    /// Counted from 1.
    int GetSelectedLevelNumber() const { return selectedLevelIndex.Number + 1; }
    int GetSelectedLevelBranch() const { return selectedLevelIndex.Branch; }

    /// `levelNumber` counts from 1; 0 stands for the main-path level that the branch leaves from. Null when absent.
    LevelData* GetLevel(int levelNumber, int branch) const;
    /// All records, in document order.
    const OrderedMap<LevelIndex, LevelData*>& levelsData() const { return _catalogue.levelsData; }

    Tutorials GetTutorialByLevel(int codifiedIndex) const;
    bool IsLevelTutorial(Tutorials tutorial, int codifiedIndex) const;
    bool IsLevelTutorial(PowerUpType powerUp, int codifiedIndex) const;
    /// 0 when no level carries it.
    int GetLevelByTutorial(Tutorials tutorial) const;
    /// -1 when no level introduces it.
    int UnlockPowerupInLevel(PowerUpType powerUp) const;
    bool IsBoosterUnlocked(Booster booster, int codifiedIndex) const;
    /// A side branch counts as the main-path level that it leaves from.
    bool IsPowerUpUnlocked(PowerUpType powerUp, int codifiedIndex) const;

    /// Puts the selected level's best score and the stars into the player record, without saving it.
    void SaveLevelData(int stars) const;
    /// 1 to 3: a won level always has a star.
    int GetStarsByLevelAndScore(int codifiedIndex, int score) const;
    /// Whether the last side branch that the player has reached still has a level without a score.
    bool PendingLastBranch() const;

    /// These three give translation keys.
    static std::string GetGoalDescription(LevelType type);
    static std::string GetWinDescription(int stars);
    std::string GetLoseDescription(LoseType loseType) const;

private:
    struct Catalogue {
        OrderedMap<LevelIndex, LevelData*> levelsData;
        OrderedMap<int, Tutorials> tutorialsByLevel;
        std::map<PowerUpType, int> unlockPowerupInLevel;
        std::map<Booster, int> explainBoosterInLevel;

        void AddTutorial(Tutorials tutorial, int codifiedIndex);
    };

    Catalogue Read(const Json& document);

    std::deque<LevelData> _records;
    Catalogue _catalogue;
    bool _built = false;
};

}  // namespace glint
