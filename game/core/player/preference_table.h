/// Typed preferences that travel with the player record. Values are kept as text, under the key with a type prefix.
#pragma once

#include <optional>
#include <string>

#include "core/containers/ordered_map.h"

namespace glint {

class PreferenceTable {
public:
    static constexpr const char* INT_PREFIX = "int_";
    static constexpr const char* FLOAT_PREFIX = "float_";
    static constexpr const char* STRING_PREFIX = "string_";

    struct Value {
        std::string text;
        /// As it is saved. A file may hold values that are not strings, and those are written back as they came.
        std::string json;
    };

    bool dirty = false;

    /// A stored text that is no number logs a warning and gives the default.
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;

    /// A value equal to the stored one leaves the table clean, unless forced.
    void SetInt(const std::string& key, int value, bool force = false);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    /// Goes to the setter that the key's prefix names; nothing for another prefix, or a text that is not of that type.
    void SetPrefixed(const std::string& prefixedKey, const std::string& text);

    /// By prefixed key.
    const OrderedMap<std::string, Value>& Entries() const { return _entries; }

    std::string ToJson() const;
    /// Replaces the entries; false, and an empty table, when the text is not a JSON object.
    bool FromJson(const std::string& text);

private:
    void Store(const std::string& prefixedKey, const std::string& text, bool force = false);

    OrderedMap<std::string, Value> _entries;
};

}  // namespace glint
