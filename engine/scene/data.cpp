/*
 * Parses JSON text into a shared document and hands out views, each a pointer to one value inside
 * it. Looking up a member or an item makes another view on the same document, so the tree must not
 * change once it is built. The typed readers check the kind first through `Expect`, and a failed
 * check ends in `Fail`, which works out the value's path and throws.
 */
#include "engine/scene/data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/host/files.h"

namespace glint {

using nlohmann::ordered_json;

struct Data::Document {
    ordered_json root;
    std::string source;
};

namespace {

/// People know the items of a list by their names, where they have them.
std::string StepName(const std::string& key, const ordered_json& parent, const ordered_json& value) {
    // `find` gives `end()` for anything but an object, so numbers and texts in a list keep their
    // index as the step.
    const auto name = value.find("name");
    return parent.is_array() && name != value.end() && name->is_string() ? name->get<std::string>() : key;
}

/// Only errors need a value's path, so it is searched for then, rather than carried by every view.
std::optional<std::string> PathTo(const ordered_json* wanted, const ordered_json& from) {
    // Compares addresses, not contents, so equal values still get their own paths. In {"children":
    // [{"name": "Flame", "scale": "big"}]} the text is found at "/children/Flame/scale"; without
    // the name it would be "/children/0/scale".
    if (&from == wanted) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        if (auto rest = PathTo(wanted, item.value())) return "/" + StepName(item.key(), from, item.value()) + *rest;
    }
    return std::nullopt;
}

}  // namespace

// `_value` points into the shared document, which works because `_document` is declared, and so
// initialised, before it.
Data::Data(ordered_json json, std::string source)
    : _document(std::make_shared<Document>(Document{std::move(json), std::move(source)})), _value(&_document->root) {}

Data Data::Parse(std::string_view text, std::string source) {
    try {
        return {ordered_json::parse(text), source};
    } catch (const ordered_json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages start with a tag such as "[json.exception.parse_error.101] ",
        // which is cut off here.
        throw DataError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
    }
}

// Only an absent file gives none; a malformed one still throws from `Parse`.
std::optional<Data> Data::TryLoad(const std::string& file) {
    const auto text = Assets::Read(file);
    return text ? std::optional(Parse(*text, file)) : std::nullopt;
}

Data Data::Load(const std::string& file) {
    if (auto data = TryLoad(file)) return *data;
    throw DataError(file + ": there is no such file");
}

bool Data::IsNull() const { return _value->is_null(); }
bool Data::IsBool() const { return _value->is_boolean(); }
bool Data::IsNumber() const { return _value->is_number(); }
bool Data::IsInteger() const { return _value->is_number_integer(); }
bool Data::IsText() const { return _value->is_string(); }
bool Data::IsList() const { return _value->is_array(); }
bool Data::IsRecord() const { return _value->is_object(); }
const std::string& Data::Source() const { return _document->source; }

bool Data::Bool() const {
    Expect(IsBool(), "true or false");
    return _value->get<bool>();
}

int Data::Int() const {
    // The range is checked as a double, since `get<int>` would narrow silently: 3000000000 fails
    // here. So does 2.0, which the library stores as a floating-point number.
    Expect(IsInteger() && std::abs(_value->get<double>()) <= std::numeric_limits<int>::max(), "a whole number");
    return _value->get<int>();
}

float Data::Float() const {
    // Whole numbers pass too, but 1e39, which fits a double and not a float, is refused.
    Expect(IsNumber() && std::abs(_value->get<double>()) <= std::numeric_limits<float>::max(), "a number");
    return _value->get<float>();
}

const std::string& Data::Text() const {
    Expect(IsText(), "a text");
    return _value->get_ref<const std::string&>();
}

int Data::Size() const {
    Expect(IsList(), "a list");
    return static_cast<int>(_value->size());
}

Data Data::operator[](int index) const {
    if (index < 0 || index >= Size()) Fail(fmt::format("expected at least {} items", index + 1));
    return {*this, (*_value)[index]};
}

std::vector<Data> Data::Items() const {
    std::vector<Data> items;
    // `Size()` is also the check for a list; without it, the loop would accept a record and yield
    // its values.
    items.reserve(Size());
    for (const ordered_json& item : *_value) items.push_back({*this, item});
    return items;
}

std::optional<Data> Data::Find(std::string_view key) const {
    Expect(IsRecord(), "a record");
    for (const auto& [name, value] : _value->get_ref<const ordered_json::object_t&>()) {
        // A member whose value is null counts as found; only an absent key gives none.
        if (name == key) return Data(*this, value);
    }
    return std::nullopt;
}

Data Data::operator[](std::string_view key) const {
    if (auto member = Find(key)) return *member;
    Fail(fmt::format("\"{}\" is missing", key));
}

std::vector<std::pair<std::string_view, Data>> Data::Members() const {
    Expect(IsRecord(), "a record");
    std::vector<std::pair<std::string_view, Data>> members;
    members.reserve(_value->size());
    for (const auto& [name, value] : _value->get_ref<const ordered_json::object_t&>()) {
        members.emplace_back(name, Data(*this, value));
    }
    return members;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : Members()) {
        // Fails on the member's own view, so that the error's path ends in the offending key.
        if (name != "note" && std::ranges::find(keys, name) == keys.end()) value.Fail("unknown key");
    }
}

void Data::Fail(std::string_view problem) const {
    const std::string path = PathTo(_value, _document->root).value_or("");
    throw DataError(fmt::format("{}: {}: {}", Source(), path.empty() ? "/" : path, problem));
}

void Data::Expect(bool holds, std::string_view kind) const {
    if (!holds) Fail(fmt::format("expected {}", kind));
}

}  // namespace glint
