/*
 * Compares an edited level with a remembered copy of itself and turns it into the JSON object that
 * the catalogue reader understands. `ResetOriginalValues` takes the copy, and the change checks
 * compare against it. Until it has been called, the level counts as dirty and its tables are
 * compared with a blank level. Reward and creature tables are shared pointers, so the copy sees
 * edits made inside a table.
 */
#include "core/levels/level_info.h"

#include <tuple>

#include "core/helpers/json_values.h"
#include "core/levels/level_index.h"
#include "engine/scene/enum_names.h"

namespace glint {
namespace {

// The same pointer means no change. A missing table replaced by an empty one is no change either,
// but removing a table is one, even if it was empty.
bool Changed(const LevelInfo::Table& original, const LevelInfo::Table& current) {
    if (original == current) return false;
    if (!current) return true;
    return original ? *original != *current : !current->empty();
}

std::string RewardName(int kind) {
    if (kind == LevelInfo::COINS) return "COINS";
    // `NONE` is the last enumerator, so it bounds the valid names. Other kinds are written as
    // their decimal number.
    const bool named = kind >= 0 && kind <= static_cast<int>(PowerUpType::NONE);
    return named ? std::string(EnumName(static_cast<PowerUpType>(kind))) : std::to_string(kind);
}

Json WriteRewards(const OrderedMap<int, int>& rewards) {
    Json object = Json::object();
    for (const auto& [kind, quantity] : rewards) object[RewardName(kind)] = quantity;
    return object;
}

Json WriteFlurriks(const OrderedMap<int, int>& settings) {
    Json object = Json::object();
    for (const auto& [setting, value] : settings) {
        if (setting == LevelInfo::TOTAL) object["TOTAL"] = value;
        if (setting == LevelInfo::MAX) object["MAX"] = value;
        if (setting == LevelInfo::TURNS) object["TURNS"] = value;
        // Written as a boolean because the reader accepts no other kind for this key. Any value
        // but 1 becomes false.
        if (setting == LevelInfo::MOVE) object["MOVE"] = value == 1;
    }
    return object;
}

}  // namespace

void LevelInfo::SetLevelScene(const std::string& asset) {
    if (IsValidLevelSceneAsset(asset)) _levelScene = asset;
}

std::string LevelInfo::LevelName() const {
    return _levelScene.empty() ? "New Level" : CleanLevelSceneAssetName(_levelScene);
}

void LevelInfo::ResetOriginalValues() {
    // The old copy is dropped first, or each new copy would hold the one before it and the chain
    // would grow.
    _original.reset();
    auto copy = std::make_shared<LevelInfo>(*this);
    copy->BranchStart = WrittenBranch();
    _original = std::move(copy);
}

bool LevelInfo::Dirty() const {
    const auto tracked = [](const LevelInfo& level) {
        // `std::tie` compares these members in turn without copying them. A new member goes
        // unnoticed until it is listed here.
        return std::tie(level._levelScene, level.BranchStart, level.Type, level.Difficulty, level.Balls, level.Extra,
                        level.Scores, level.RandomGoals, level.Tutorial);
    };
    return !_original || tracked(*_original) != tracked(*this) || RewardsChanged();
}

bool LevelInfo::RewardsChanged() const { return Changed(Original().Rewards, Rewards); }
bool LevelInfo::FlurriksChanged() const { return Changed(Original().Flurriks, Flurriks); }

Json LevelInfo::Serialize() const {
    if (Type == LevelType::FLURRIK && !Flurriks) return nullptr;
    // The reader demands "extra", so an absent value is written as null and not left out.
    Json object = {{"number", Number},
                   {"branch", WrittenBranch()},
                   {"type", static_cast<int>(Type)},
                   {"difficulty", static_cast<int>(Difficulty)},
                   {"balls", Balls},
                   {"scores", Scores},
                   {"extra", Extra ? Json(*Extra) : Json()},
                   {"random", RandomGoals},
                   {"tutorial", static_cast<int>(Tutorial)}};
    if (Rewards) object["rewards"] = WriteRewards(*Rewards);
    if (Flurriks) object["flurriks"] = WriteFlurriks(*Flurriks);
    return object;
}

bool LevelInfo::IsValidLevelSceneAsset(const std::string& asset) {
    return asset.find(SCENE_ASSET_SUFFIX) != std::string::npos;
}

bool LevelInfo::IsInCorrectPath(const std::string& path, const std::string& name) {
    const auto nameAt = path.find(name);
    // When the name is not found this takes the whole path, and the next line then refuses it.
    const std::string folder = path.substr(0, nameAt);
    return nameAt != std::string::npos && (folder == PRODUCTION_LEVELS_PATH || folder == INPROGRESS_LEVELS_PATH);
}

std::string LevelInfo::CleanLevelSceneAssetName(const std::string& asset) {
    // "Forest (SceneAsset)" gives "Forest", and a text without the suffix comes back whole.
    return asset.substr(0, asset.find(SCENE_ASSET_SUFFIX));
}

const LevelInfo& LevelInfo::Original() const {
    static const LevelInfo BLANK;
    return _original ? *_original : BLANK;
}

int LevelInfo::WrittenBranch() const {
    const bool inProgress = LevelName().find(INPROGRESS_LEVELS_PATH) != std::string::npos;
    return inProgress ? LevelIndex::IN_PROGRESS_BRANCH : BranchStart;
}

}  // namespace glint
