/// A strict, read-only view of a value in a JSON content file, whose errors name the file and the place in it.
#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glint {

/// Content that is missing or malformed.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Cheap to copy, and keeps its document alive. Every reader throws `DataError` for a value of the wrong kind.
class Data {
public:
    /// Reads a file given relative to the asset folders, such as "scenes/Boot.json".
    static Data Load(const std::string& file);
    /// The same, but none when there is no such file.
    static std::optional<Data> TryLoad(const std::string& file);
    /// `source` is what errors call the document.
    static Data Parse(std::string_view text, std::string source);
    Data(nlohmann::ordered_json json, std::string source);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    const std::string& Text() const;

    /// The number of items in a list.
    int Size() const;
    Data operator[](int index) const;
    std::vector<Data> Items() const;

    /// A member that must be there.
    Data operator[](std::string_view key) const;
    std::optional<Data> Find(std::string_view key) const;
    /// In the file's order. The names live as long as the document.
    std::vector<std::pair<std::string_view, Data>> Members() const;
    /// Fails on any other member, which is how a misspelt key is caught. "note" is always allowed, for the author.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Throws a `DataError` such as "templates/Lantern.json: /children/Flame/scale: expected a number".
    [[noreturn]] void Fail(std::string_view problem) const;

    const nlohmann::ordered_json& Json() const { return *_value; }
    const std::string& Source() const;

private:
    struct Document;

    Data(const Data& parent, const nlohmann::ordered_json& value) : _document(parent._document), _value(&value) {}
    void Expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value;
};

}  // namespace glint
