/*
 * Builds the catalogue from the configuration's level document. `ReloadLevelsInfo` loads the
 * document, and `Read` turns each member into a record and files it under its number and branch. A
 * record's tutorial then also decides from which level on power-ups and boosters are unlocked. The
 * player record supplies each level's best score, so it is consulted during the reading. A value
 * of the wrong kind raises an error that ends the whole reload.
 */
#include "core/config/app_config.h"
#include "core/helpers/json_values.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"

namespace glint {

using namespace JsonValues;

namespace {

std::optional<LevelData::Amounts> ReadRewards(const Json* object) {
    if (!object) return std::nullopt;
    LevelData::Amounts rewards;
    for (const auto& [name, quantity] : Object(*object)) rewards[name] = Int(quantity);
    return rewards;
}

std::optional<LevelData::Amounts> ReadFlurriks(const Json* object, LevelType type) {
    if (!object && type != LevelType::FLURRIK) return std::nullopt;
    // A `FLURRIK` level gets zeros for a missing table, so code for that mode can rely on the four
    // keys.
    if (!object) return LevelData::Amounts{{"TOTAL", 0}, {"MAX", 0}, {"TURNS", 0}, {"MOVE", 0}};
    LevelData::Amounts settings;
    // "MOVE" must be a boolean in the document and is stored as 1 or 0 beside the integers.
    for (const auto& [name, value] : Object(*object)) settings[name] = name == "MOVE" ? Bool(value) : Int(value);
    return settings;
}

LevelData ReadLevel(const std::string& name, const Json& object) {
    LevelData level;
    level.name = name;
    level.number = Int(Member(object, "number"));
    level.branch = Int(Member(object, "branch"));
    // Number 2 on branch 3 gives 3 + 3 * 65536 = 196611.
    level.codifiedIndex = LevelIndex{level.number, level.branch}.CodifiedIndex();
    level.type = static_cast<LevelType>(Int(Member(object, "type")));
    level.balls = Int(Member(object, "balls"));
    for (const Json& score : List(Member(object, "scores"))) level.scores.push_back(Int(score));
    // The star calculations read the first three values without checking the size themselves.
    if (level.scores.size() < 3) throw Error("\"scores\" needs three thresholds");
    const Json& extra = Member(object, "extra");
    // An integer is kept as its digits, a string as it is, and null as none.
    level.extra = extra.is_number_integer() ? TextForm(extra) : StrictText(extra);
    if (const Json* random = Find(object, "random")) level.randomGoals = Int(*random);
    level.rewards = ReadRewards(Find(object, "rewards"));
    level.flurriks = ReadFlurriks(Find(object, "flurriks"), level.type);
    // Results of levels in progress are not stored, so their best stays 0. A negative stored score
    // is raised to 0 for the others.
    if (level.branch != LevelIndex::IN_PROGRESS_BRANCH)
        level.maxScore = std::max(SaveManager::User().GetScore(level.codifiedIndex), 0);
    return level;
}

}  // namespace

void Level::ReloadLevelsInfo() {
    const Json document = AppConfig::Instance()->LoadLevels();
    if (!document.is_object()) throw Error("The level catalogue is not a JSON object.");
    // The assignment happens after `Read` has returned, so an exception leaves the old catalogue
    // in place.
    _catalogue = Read(document);
    _built = true;
}

Level::Catalogue Level::Read(const Json& document) {
    Catalogue catalogue;
    for (const auto& [name, object] : Object(document)) {
        try {
            // Adding to the end of a deque does not move its elements, so the pointers in the map
            // stay valid. Records of earlier loads are kept too, and a reload creates new ones
            // beside them.
            LevelData& level = _records.emplace_back(ReadLevel(name, object));
            // When two records share a number and branch, the later one takes the place in the
            // map.
            catalogue.levelsData[{level.number, level.branch}] = &level;
            if (const Json* tutorial = Find(object, "tutorial"))
                catalogue.AddTutorial(static_cast<Tutorials>(Int(*tutorial)), level.codifiedIndex);
        } catch (const Error& error) {
            // The level's name is added because the readers' own messages cannot know it.
            throw Error("Level \"" + name + "\" of the catalogue: " + error.what());
        }
    }
    return catalogue;
}

void Level::Catalogue::AddTutorial(Tutorials tutorial, int codifiedIndex) {
    if (tutorial == Tutorials::NONE) return;
    tutorialsByLevel[codifiedIndex] = tutorial;
    // Both helpers assign the same index to each kind passed. If several levels carry the same
    // tutorial, the last one read sets the threshold.
    const auto unlock = [&](auto... powerUps) { ((unlockPowerupInLevel[powerUps] = codifiedIndex), ...); };
    const auto explain = [&](auto... boosters) { ((explainBoosterInLevel[boosters] = codifiedIndex), ...); };
    switch (tutorial) {
        case Tutorials::SUPER_AIM: return unlock(PowerUpType::SUPER_AIM);
        case Tutorials::FLURRIKS: return unlock(PowerUpType::FLURRIKS);
        case Tutorials::SUN_BLAST: return unlock(PowerUpType::SUN_BLAST);
        case Tutorials::BOOSTERS_PACK: return unlock(PowerUpType::BOOSTERS_PACK);
        case Tutorials::FIRE_BALL_POWERUP: return unlock(PowerUpType::FIREBALL, PowerUpType::FIREBALL_PRE_LEVEL);
        case Tutorials::SCORE_MULTIPLIER: return explain(Booster::scoreMultBall);
        case Tutorials::GROWING_BALL: return explain(Booster::growingBall, Booster::gummyBall);
        case Tutorials::DOUBLE_BALL: return explain(Booster::doubleBall);
        case Tutorials::FIRE_BALL: return explain(Booster::fireBall);
        case Tutorials::SHOCK_WAVE: return explain(Booster::shockWaveBall);
        // The remaining tutorials unlock nothing and are recorded only under their level.
        default: return;
    }
}

}  // namespace glint
