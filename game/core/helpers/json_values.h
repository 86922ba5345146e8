/// Strictly typed reading of the game's documents, where 2 and 2.0 are different kinds. Include from .cpp files only.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/helpers/json_fwd.h"

/// Every reader raises `JsonValues::Error` for a value of another kind.
namespace glint::JsonValues {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Null for a text that is not JSON, or that is nested deeper than any real document.
Json Parse(std::string_view text);
/// Compact, and never fails: bytes that are not UTF-8 are replaced.
std::string Write(const Json& value);

/// A member of an object; null when it is absent.
const Json* Find(const Json& object, const std::string& key);
/// A member that must exist.
const Json& Member(const Json& object, const std::string& key);
/// An item that must exist.
const Json& Item(const Json& list, std::size_t index);

const Json::object_t& Object(const Json& value);
const Json::array_t& List(const Json& value);
std::int64_t Long(const Json& value);
/// Keeps the low 32 bits.
int Int(const Json& value);
float Float(const Json& value);
bool Bool(const Json& value);
const std::string& String(const Json& value);
/// A string, or none for null.
std::optional<std::string> StrictText(const Json& value);
/// A string, or none for anything else.
std::optional<std::string> Text(const Json& value);
/// Any value but null as text: a string as it is, a boolean as "True" or "False", the rest as written.
std::string TextForm(const Json& value);

}  // namespace glint::JsonValues
