/// A level as an authoring tool edits it: knows whether it has changed, and writes its record of the catalogue.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/containers/ordered_map.h"
#include "core/helpers/json_fwd.h"
#include "core/kinds.h"

namespace glint {

/// A scene asset is given by its text form: its name followed by `SCENE_ASSET_SUFFIX`.
class LevelInfo {
public:
    static constexpr const char* PRODUCTION_LEVELS_PATH = "Assets/Data/Scenes/Levels/";
    static constexpr const char* INPROGRESS_LEVELS_PATH = "Assets/Data/Scenes/Levels/InProgress/";
    static constexpr const char* SCENE_ASSET_SUFFIX = " (SceneAsset)";

    /// Shared with the remembered copy, so only replacing a table counts as a change. May be null.
    using Table = std::shared_ptr<OrderedMap<int, int>>;
    /// The key of coins in `Rewards`; the other keys are `PowerUpType` values.
    static constexpr int COINS = -1;
    enum FlurrikSetting { TOTAL = -1, MAX, TURNS, MOVE };

    int Number = 0;
    int BranchStart = 0;
    LevelType Type = LevelType::COLORED;
    glint::Difficulty Difficulty = glint::Difficulty::EASY;
    int Balls = 0;
    std::array<int, 3> Scores{};
    std::optional<std::string> Extra;
    int RandomGoals = 0;
    Tutorials Tutorial = Tutorials::INTRO;
    Table Rewards;
    Table Flurriks;

    /// Empty when no scene is set.
    const std::string& LevelScene() const { return _levelScene; }
    /// Ignores anything that is not a scene asset.
    void SetLevelScene(const std::string& asset);
    std::string LevelName() const;
    std::string OriginalLevelScene() const { return Original()._levelScene; }
    std::string OriginalName() const { return _original ? _original->LevelName() : LevelName(); }

    /// Takes the current values as the unchanged ones.
    void ResetOriginalValues();
    /// Does not look at the number or the creature table.
    bool Dirty() const;
    bool RewardsChanged() const;
    bool FlurriksChanged() const;

    /// Null for a `FLURRIK` level without a creature table.
    Json Serialize() const;

    static bool IsValidLevelSceneAsset(const std::string& asset);
    static bool IsInCorrectPath(const std::string& path, const std::string& name);
    static std::string CleanLevelSceneAssetName(const std::string& asset);

private:
    const LevelInfo& Original() const;
    int WrittenBranch() const;

    std::string _levelScene;
    std::shared_ptr<const LevelInfo> _original;
};

}  // namespace glint
