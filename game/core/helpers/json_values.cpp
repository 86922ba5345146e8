/*
 * Parses JSON text and hands out its values with strict checks of their kind. Parse answers
 * unreadable text with a null document, whereas the accessors raise Error on a wrong kind. Find,
 * Member and Item do their kind check through Object and List. They return pointers or references
 * into the document they were given, so it must outlive them.
 */
#include "core/helpers/json_values.h"

#include <fmt/format.h>

namespace glint::JsonValues {
namespace {

/// Copying and writing recurse, so a hostile file could otherwise exhaust the stack.
constexpr int MAX_DEPTH = 64;

void Expect(bool holds, const char* kind, const Json& value) {
    // Simple values are quoted in the message; an object or list is just named by its type, which
    // keeps the message short.
    if (!holds)
        throw Error(
            fmt::format("expected {} but found {}", kind, value.is_primitive() ? Write(value) : value.type_name()));
}

}  // namespace

Json Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) throw Error("nested too deeply");
        return true;
    };
    try {
        // The text "null" gives the same result as a failed parse, so callers cannot tell them
        // apart.
        return Json::parse(text, limitDepth);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Writes compactly on one line. Invalid UTF-8 is replaced rather than raised as an exception, so
// Expect can quote such text too.
std::string Write(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A key whose value is JSON null is still found; a null pointer means that the key is absent.
const Json* Find(const Json& object, const std::string& key) {
    const auto& members = Object(object);
    const auto found = members.find(key);
    return found == members.end() ? nullptr : &found->second;
}

const Json& Member(const Json& object, const std::string& key) {
    if (const Json* member = Find(object, key)) return *member;
    throw Error(fmt::format("the key \"{}\" is missing", key));
}

const Json& Item(const Json& list, std::size_t index) {
    // The library does not check the index of a constant list, so this must come before
    // list[index].
    if (index >= List(list).size()) throw Error(fmt::format("the list has no item {}", index));
    return list[index];
}

const Json::object_t& Object(const Json& value) {
    Expect(value.is_object(), "an object", value);
    return value.get_ref<const Json::object_t&>();
}

const Json::array_t& List(const Json& value) {
    Expect(value.is_array(), "a list", value);
    return value.get_ref<const Json::array_t&>();
}

std::int64_t Long(const Json& value) {
    Expect(value.is_number_integer(), "an integer", value);
    return value.get<std::int64_t>();
}

int Int(const Json& value) { return static_cast<int>(Long(value)); }

float Float(const Json& value) {
    // The number's written form counts: 5.0 passes, 5 raises.
    Expect(value.is_number_float(), "a number with a decimal point", value);
    return value.get<float>();
}

bool Bool(const Json& value) {
    Expect(value.is_boolean(), "true or false", value);
    return value.get<bool>();
}

const std::string& String(const Json& value) {
    Expect(value.is_string(), "a text", value);
    return value.get_ref<const std::string&>();
}

std::optional<std::string> StrictText(const Json& value) {
    // Just null counts as no text here, and a number raises; Text returns nothing for both.
    if (value.is_null()) return std::nullopt;
    return String(value);
}

std::optional<std::string> Text(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return String(value);
}

std::string TextForm(const Json& value) {
    Expect(!value.is_null(), "a value", value);
    if (value.is_boolean()) return Bool(value) ? "True" : "False";
    // Strings come without quotes, the number 12 as "12", and lists or objects as compact JSON.
    return value.is_string() ? String(value) : Write(value);
}

}  // namespace glint::JsonValues
