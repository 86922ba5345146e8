/*
 * Holds the level results of the player record: one table of scores and one of stars, both keyed
 * by codified level. Single results go through KeepBest, while whole tables arrive as text, are
 * decoded completely and then replace the old ones. The furthest level is derived from the scores,
 * so each change to them must be followed by UpdateMaxLevel. FillStars brings the stars back in
 * line with the scores.
 */
#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/player/mobile_user.h"
#include "core/player/save_manager.h"
#include "engine/host/log.h"

namespace glint {
namespace {

using LevelTable = MobileUser::LevelTable;

// All or nothing: "3,1200;4,900;" gives two results, but one bad entry discards the whole table. A
// level that appears twice is an error too, rather than the later value winning.
std::optional<LevelTable> Decode(const std::string& text, const char* what) {
    LevelTable table;
    for (const std::string& entry : Strings::Split(text, ';')) {
        // The encoder ends each pair with ";", which can leave an empty piece after the last one.
        if (entry.empty()) continue;
        const auto parts = Strings::Split(entry, ',');
        if (parts.size() > 2) {
            Log::Error("");
            return std::nullopt;
        }
        const auto level = Strings::ParseInt(parts.front());
        const auto value = Strings::ParseInt(parts.back());
        // The count has to be tested as well: in a lone "5" the front and back parts are the same,
        // and both would parse.
        if (parts.size() < 2 || !level || !value || table.contains(*level)) {
            Log::Error(
                fmt::format("[VelmoraUser] Parsing user {} error: {} - bad or repeated entry {}", what, text, entry));
            return std::nullopt;
        }
        table[*level] = *value;
    }
    return table;
}

// Throws before the caller assigns, so a text that does not decode leaves the old table and its
// flags as they were.
LevelTable Required(std::optional<LevelTable> table) {
    if (!table) throw std::runtime_error("The level results do not decode.");
    return std::move(*table);
}

bool KeepBest(LevelTable& table, int level, int result) {
    const int* best = table.Find(level);
    // An equal result is no improvement and does not make the record dirty: with 900 stored, 900
    // is refused and 950 is kept. A level's first result is stored whatever its value, even 0.
    if (best && *best >= result) return false;
    table[level] = result;
    return true;
}

}  // namespace

void MobileUser::SetScore(int level, int score) {
    if (!KeepBest(_scores, level, score)) return;
    _progressDirty = true;
    const int previousMaxLevel = _maxLevel;
    UpdateMaxLevel();
    // Analytics hears of a new furthest level only, not of every better score.
    if (_maxLevel != previousMaxLevel) AnalyticsManager::Instance()->PlayerInfo();
}

// The "or" keeps an earlier mark when this result is refused.
void MobileUser::SetStar(int level, int star) { _starsDirty |= KeepBest(_stars, level, star); }

void MobileUser::UpdateMaxLevel() {
    // Counted afresh because SetScores may bring a table that reaches less far. Stays 0 without a
    // main-path score.
    _maxLevel = 0;
    for (const auto& [level, score] : _scores) {
        const auto index = LevelIndex::FromCodified(level);
        // Numbers start at 0, so number 4 on the main path gives 5. Other branches do not count.
        if (index.Branch == LevelIndex::MAIN_PATH) _maxLevel = std::max(_maxLevel, index.Number + 1);
    }
}

bool MobileUser::FillStars() {
    if (_scores.size() == _stars.size()) return false;
    // With scores for levels 1, 2 and 5 and stars for 2 and 9, levels 1 and 5 get stars computed
    // from their scores and 9 is dropped.
    for (const auto& [level, score] : _scores)
        if (!_stars.contains(level)) _stars[level] = Level::Instance()->GetStarsByLevelAndScore(level, score);
    // Walks over a copy, because erasing from the table being iterated would upset the loop.
    for (const auto& [level, stars] : LevelTable(_stars))
        if (!_scores.contains(level)) _stars.erase(level);
    // Marked before saving, so that the save finds the stars changed.
    _starsDirty = true;
    SaveManager::Instance()->SaveUser();
    return true;
}

void MobileUser::SetScores(const std::string& text) {
    // Compares exact text, so the same results in another order, or without the final ";", still
    // count as a change.
    if (text == Scores()) return;
    _scores = Required(DecodeProgress(text));
    // Unlike SetScore, this does not tell analytics when the furthest level moves.
    UpdateMaxLevel();
    _progressDirty = true;
}

void MobileUser::SetStars(const std::string& text) {
    if (text == Stars()) return;
    _stars = Required(DecodeStars(text));
    _starsDirty = true;
}

std::optional<std::string> MobileUser::GetProgressIfModified() const {
    // No value means unchanged, whereas an empty text means that the table changed and is now
    // empty.
    return _progressDirty ? std::optional(Scores()) : std::nullopt;
}

std::optional<std::string> MobileUser::GetStarsIfModified() const {
    return _starsDirty ? std::optional(Stars()) : std::nullopt;
}

std::string MobileUser::EncodeProgress(const LevelTable& scores) {
    std::string text;
    // Each pair gets its own ";", including the last: levels 3 and 4 give "3,1200;4,900;". Decode
    // accepts this form, and the setters compare against it.
    for (const auto& [level, value] : scores) text += fmt::format("{},{};", level, value);
    return text;
}

std::optional<LevelTable> MobileUser::DecodeProgress(const std::string& text) { return Decode(text, "progress"); }
std::optional<LevelTable> MobileUser::DecodeStars(const std::string& text) { return Decode(text, "stars"); }

}  // namespace glint
