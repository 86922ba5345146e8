/*
 * Keeps typed preferences as text in one map, under keys whose prefix carries the type. The
 * getters look up the prefixed key and parse its text; the setters turn a value into text and pass
 * it to `Store`, which raises `dirty`. `FromJson` fills the map directly and leaves `dirty` as it
 * was, while `ToJson` joins the JSON forms kept beside the texts.
 */
#include "core/player/preference_table.h"

#include <fmt/ranges.h>

#include "core/helpers/json_values.h"
#include "core/helpers/strings.h"
#include "engine/host/log.h"

namespace glint {
namespace {

// Reached only when an entry exists: a missing key gives the default without a warning.
template <class Number>
Number NumberOr(std::optional<Number> parsed, Number defaultValue, const char* type, const std::string& key,
                const std::string& text) {
    if (parsed) return *parsed;
    Log::Warning(
        fmt::format("[VelmoraUser] Error parsing {} pref: {}. Returning default value.  -> \"{}\" is not a number",
                    type, key, text));
    return defaultValue;
}

}  // namespace

int PreferenceTable::GetInt(const std::string& key, int defaultValue) const {
    // The prefix keeps the types apart, so "a" may hold an int under "int_a" and a string under
    // "string_a" at once.
    const Value* value = _entries.Find(INT_PREFIX + key);
    return value ? NumberOr(Strings::ParseInt(value->text), defaultValue, "int", key, value->text) : defaultValue;
}

float PreferenceTable::GetFloat(const std::string& key, float defaultValue) const {
    const Value* value = _entries.Find(FLOAT_PREFIX + key);
    return value ? NumberOr(Strings::ParseFloat(value->text), defaultValue, "float", key, value->text) : defaultValue;
}

std::string PreferenceTable::GetString(const std::string& key, const std::string& defaultValue) const {
    const Value* value = _entries.Find(STRING_PREFIX + key);
    return value ? value->text : defaultValue;
}

void PreferenceTable::SetInt(const std::string& key, int value, bool force) {
    Store(INT_PREFIX + key, std::to_string(value), force);
}
void PreferenceTable::SetFloat(const std::string& key, float value) {
    Store(FLOAT_PREFIX + key, Strings::FloatText(value));
}
void PreferenceTable::SetString(const std::string& key, const std::string& value) { Store(STRING_PREFIX + key, value); }

void PreferenceTable::SetPrefixed(const std::string& prefixedKey, const std::string& text) {
    const auto without = [&](const char* prefix) { return Strings::Replace(prefixedKey, prefix, ""); };
    if (prefixedKey.starts_with(INT_PREFIX)) {
        // The parsed number goes through the setter, so the table holds the setter's own text for
        // it, not the text passed in.
        if (const auto value = Strings::ParseInt(text)) SetInt(without(INT_PREFIX), *value);
    } else if (prefixedKey.starts_with(FLOAT_PREFIX)) {
        if (const auto value = Strings::ParseFloat(text)) SetFloat(without(FLOAT_PREFIX), *value);
    } else if (prefixedKey.starts_with(STRING_PREFIX)) {
        SetString(without(STRING_PREFIX), text);
    }
}

void PreferenceTable::Store(const std::string& prefixedKey, const std::string& text, bool force) {
    const Value* stored = _entries.Find(prefixedKey);
    // Only the texts are compared: an entry loaded from a file keeps its JSON form when an equal
    // text is set, unless forced.
    if (stored && stored->text == text && !force) return;
    _entries[prefixedKey] = {text, JsonValues::Write(text)};
    dirty = true;
}

std::string PreferenceTable::ToJson() const {
    std::vector<std::string> members;
    for (const auto& [key, value] : _entries) members.push_back(JsonValues::Write(key) + ":" + value.json);
    // Doubled braces print as single ones, so an empty table gives {}.
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

bool PreferenceTable::FromJson(const std::string& text) {
    _entries.clear();
    const Json object = JsonValues::Parse(text);
    if (!object.is_object()) return false;
    // A null gets an empty text but is written back as null, so `GetString` returns "" for it, not
    // the default.
    for (const auto& [key, value] : JsonValues::Object(object))
        _entries[key] = {value.is_null() ? "" : JsonValues::TextForm(value), JsonValues::Write(value)};
    return true;
}

}  // namespace glint
