/// The frame that all configuration getters share. Include from their .cpp files only.
#pragma once

#include "core/config/config_records.h"
#include "core/helpers/json_values.h"
#include "engine/host/log.h"
#include "engine/scene/enum_names.h"

namespace glint::ConfigUtils {

/// Lets `read(value, result)` fill in `result` from one top-level key, keeping what it has filled in if it fails.
template <class Result, class Reader>
Result ReadKey(const Json& config, const char* key, Result result, Reader read) {
    try {
        read(JsonValues::Member(config, key), result);
    } catch (const JsonValues::Error& error) {
        Log::Warning(std::string("[ConfigUtils] Error parsing JSON: ") + key + ": " + error.what());
    }
    return result;
}

template <class Result, class Converter>
Result ReadValue(const Json& config, const char* key, Result fallback, Converter convert) {
    return ReadKey(config, key, fallback, [&](const Json& value, Result& result) { result = convert(value); });
}

/// Reads an object member by member through `convert(name, value)`.
template <class Value, class Converter>
NamedTable<Value> ReadTable(const Json& config, const char* key, Converter convert) {
    return ReadKey(config, key, NamedTable<Value>{}, [&](const Json& object, NamedTable<Value>& table) {
        for (const auto& [name, value] : JsonValues::Object(object)) {
            Value entry = convert(name, value);
            table[name] = std::move(entry);
        }
    });
}

template <class Enum>
Enum EnumMember(const std::string& name) {
    if (const auto member = EnumFromName<Enum>(name)) return *member;
    throw JsonValues::Error("unknown name \"" + name + "\"");
}

/// A member that must exist; empty when it is not a text.
inline std::string TextMember(const Json& object, const char* key) {
    return JsonValues::Text(JsonValues::Member(object, key)).value_or("");
}

/// A member that may be absent or null, but is otherwise a text.
inline std::string OptionalStrictText(const Json& object, const char* key) {
    const Json* value = JsonValues::Find(object, key);
    return value ? JsonValues::StrictText(*value).value_or("") : "";
}

inline int IntMember(const Json& object, const char* key) { return JsonValues::Int(JsonValues::Member(object, key)); }

}  // namespace glint::ConfigUtils
