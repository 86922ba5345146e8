#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/config/app_config.h"
#include "core/config/build_version.h"
#include "core/crypto/encrypter.h"
#include "core/helpers/json_values.h"
#include "core/helpers/string_stream_format.h"
#include "core/localization/byte_reader.h"
#include "engine/host/application.h"
#include "engine/host/files.h"
#include "engine/host/log.h"
#include "engine/host/preferences.h"
#include "engine/scene/data.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/resources.h"

namespace glint {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// The readers of these documents forgive anything, so a missing or malformed file is reported here, with the place.
std::string ReadShipped(const std::string& name) {
    const std::string text = Resources::Text(name).value_or("");
    try {
        if (JsonValues::Parse(text).is_null()) Data::Load(name + ".json");
    } catch (const DataError& error) {
        Log::Error(error.what());
    }
    return text;
}

/// A document of which each segment may have its own shipped copy, and a newer one in the data folder.
struct Document {
    const char* name;
    /// The stored preference that vouches for the cached copy.
    const char* hashKey;

    std::string CachePath(Segment segment) const {
        return fmt::format("{}/{}Updated_{}.dat_{}", Application::DataFolder(), name, BuildVersion::Version,
                           EnumName(segment));
    }

    std::optional<std::string> ReadCache(Segment segment) const {
        auto text = StringStreamFormat::Decode(Files::Read(CachePath(segment)).value_or(""));
        if (text && Encrypter::CalculateMD5Hash(*text) != Preferences::GetString(hashKey, "")) text.reset();
        return text;
    }

    bool WriteCache(Segment segment, const std::string& json) const {
        if (!JsonValues::Parse(json).is_object()) return false;
        if (!Files::Replace(CachePath(segment), StringStreamFormat::Encode(json))) {
            Log::Info("Failed to serialize. Reason: could not write " + CachePath(segment));
            return false;
        }
        Preferences::SetString(hashKey, Encrypter::CalculateMD5Hash(json));
        return true;
    }

    std::optional<std::string> ShippedFor(Segment segment) const {
        const std::string copy = fmt::format("{}_{}", name, EnumName(segment));
        return Resources::Text(copy) ? std::optional(ReadShipped(copy)) : std::nullopt;
    }
    std::string ShippedDefault() const { return ReadShipped(name); }
};

constexpr Document CONFIG{"Config", "configHash"};
constexpr Document LEVELS{"LevelsData", "levelsHash"};

std::string TranslationsCachePath() {
    return fmt::format("{}/TranslationsUpdated_{}.csv", Application::DataFolder(), BuildVersion::Version);
}

void DropByteOrderMark(std::string& text) {
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
}

/// The keys of a translations table that has an English column, or none.
std::optional<std::set<std::string>> TableKeys(const std::string& text) {
    ByteReader reader(text);
    const auto header = reader.ReadCSV();
    bool english = false;
    for (int column = 1; header && column < header->size; ++column) english |= (*header)[column] == "English";
    if (!english) return std::nullopt;
    std::set<std::string> keys;
    // As the table takes them: a row needs a key, a text and its last cell.
    while (const auto row = reader.ReadCSV()) {
        if (row->size >= 3) keys.insert((*row)[0]);
    }
    return keys;
}

/// An update may change and add texts, but one that lost any of the shipped table's texts, or that is no table at
/// all, is damaged: a text missing from it would stand on screen as its key.
bool HoldsEveryShippedText(const std::string& updated, const std::optional<std::string>& shipped) {
    const auto keys = TableKeys(updated);
    const auto needed = shipped ? TableKeys(*shipped) : std::optional<std::set<std::string>>();
    return keys && (!needed || std::ranges::includes(*keys, *needed));
}

}  // namespace

std::string AppConfig::LoadConfigText() const {
    Log::Info("<color=orange>Using cached Config</color>");
    if (const auto cached = CONFIG.ReadCache(SegmentChosen)) return *cached;
    if (const auto shipped = CONFIG.ShippedFor(SegmentChosen)) return *shipped;
    Log::Info("<color=orange>Using Local DEFAULT Config</color>");
    return CONFIG.ShippedDefault();
}

Json AppConfig::LoadLevels() const {
    if (!Files::Exists(LEVELS.CachePath(SegmentChosen))) Log::Warning("[AppConfig] Levels file does not exit");
    Json levels = JsonValues::Parse(LEVELS.ReadCache(SegmentChosen).value_or(""));
    if (levels.is_object()) return levels;
    const auto shipped = LEVELS.ShippedFor(SegmentChosen);
    levels = JsonValues::Parse(shipped ? *shipped : LEVELS.ShippedDefault());
    return levels.is_object() ? levels : Json();
}

std::optional<std::string> AppConfig::LoadTranslations() const {
    std::optional<std::string> shipped = Resources::Text("translations");
    if (shipped) DropByteOrderMark(*shipped);
    std::optional<std::string> updated = Files::Read(TranslationsCachePath());
    if (!updated) return shipped;
    DropByteOrderMark(*updated);
    if (HoldsEveryShippedText(*updated, shipped)) return updated;
    Log::Warning("{} lacks texts of the shipped translations, and is not read", TranslationsCachePath());
    return shipped;
}

bool AppConfig::SaveConfig(const std::string& json) const { return CONFIG.WriteCache(SegmentChosen, json); }
bool AppConfig::SaveLevels(const std::string& json) const { return LEVELS.WriteCache(SegmentChosen, json); }

bool AppConfig::SaveLocalization(const std::string& csv) const {
    return static_cast<bool>(Files::Replace(TranslationsCachePath(), std::string(BYTE_ORDER_MARK) + csv));
}

}  // namespace glint
