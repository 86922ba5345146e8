/// Every picture, sound, animator, template, material, scene and level is named by code or by data in use.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <set>

#include "tests/content/project_files.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using ContentTest = EngineTest;

/// Where the files of each kind of asset lie, and their ending. A name is the path below the folder, without it.
constexpr std::pair<const char*, const char*> KINDS[] = {
    {"art", ".svg"},        {"sounds", ".ogg"},  {"animators", ".json"}, {"templates", ".json"},
    {"materials", ".json"}, {"scenes", ".json"}, {"levels", ".json"},
};

/// What the pattern's first group holds, wherever the pattern matches.
std::set<std::string, std::less<>> Matches(const std::string& text, const char* pattern) {
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), std::sregex_token_iterator()};
}

/// The quoted texts of C++ code.
std::set<std::string, std::less<>> Literals(const std::string& code) {
    std::set<std::string, std::less<>> literals;
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code.compare(at, 2, "//") == 0) {
            at = code.find('\n', at);
        } else if (code.compare(at, 2, "/*") == 0) {
            at = code.find("*/", at) + 1;
        } else if (code[at] == '\'') {
            at = code.find('\'', at + 1 + (code[at + 1] == '\\'));
        } else if (code[at] == '"') {
            std::string literal;
            for (++at; at < code.size() && code[at] != '"'; ++at) {
                if (code[at] == '\\') ++at;
                literal += code[at];
            }
            literals.insert(std::move(literal));
        }
    }
    return literals;
}

/// Of the kinds that have an asset of that name, the one that a data key names, or all when it names none.
bool KeyAllows(std::string_view key, std::string_view kind) {
    std::string lower(key);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("sprite") != std::string::npos) return kind == "art";
    if (key == "template") return kind == "templates";
    if (key == "controller" || key == "extends") return kind == "animators";
    return true;
}

/// An asset is in use when code names it, a data file at the top names it, or an asset in use does.
TEST_F(ContentTest, EveryAssetIsInUse) {
    const std::filesystem::path data = ProjectFolder() / "data";
    std::map<std::string, std::set<std::string>, std::less<>> kindsOf;  // by name
    std::set<std::pair<std::string, std::string>> unused;               // kind and name
    for (const auto& [kind, ending] : KINDS) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(data / kind)) {
            if (file.path().extension() != ending) continue;
            std::string name = file.path().lexically_relative(data / kind).replace_extension().generic_string();
            kindsOf[name].insert(kind);
            unused.emplace(kind, std::move(name));
        }
    }

    std::set<std::string, std::less<>> code, named;  // the texts of code, and those of data in use
    std::vector<std::filesystem::path> toRead;
    const auto useAs = [&](const std::string& kind, const std::string& name) {
        if (unused.erase({kind, name}) && kind != "art" && kind != "sounds")
            toRead.push_back(data / kind / (name + ".json"));
    };
    const auto use = [&](const std::string& name, std::string_view key) {
        const auto kinds = kindsOf.find(name);
        if (kinds == kindsOf.end()) return;
        for (const std::string& kind : kinds->second) {
            if (KeyAllows(key, kind)) useAs(kind, name);
        }
    };
    std::function<void(const nlohmann::ordered_json&, std::string_view, bool)> walk;
    walk = [&](const nlohmann::ordered_json& value, std::string_view key, bool keysName) {
        if (value.is_string()) {
            use(value.get<std::string>(), key);
            named.insert(value.get<std::string>());
        }
        if (value.is_array()) {
            for (const auto& item : value) walk(item, key, keysName);
        }
        if (!value.is_object()) return;
        for (const auto& [member, item] : value.items()) {
            if (keysName) use(member, "");
            walk(item, member, keysName);
        }
    };

    for (const char* folder : {"game", "app", "engine"}) {
        for (const char* ending : {".cpp", ".h"}) code.merge(Literals(ReadAll(folder, ending)));
    }
    for (const std::string& literal : code) use(literal, "");
    for (const char* folder : {"game", "engine"}) {
        // The names of classes, which some code puts in a path: "Singleton/" + the component's name.
        const std::string header = ReadAll(folder, ".h");
        named.merge(Matches(header, R"re((?:class|struct) (\w+))re"));
    }
    for (const auto& file : std::filesystem::directory_iterator(data)) {
        if (file.path().extension() == ".json")
            walk(nlohmann::ordered_json::parse(*Files::Read(file.path().string())), "", true);
    }
    // Code puts names together: a folder of its own before a name from data ("Popovers/" + the dialog's name), an
    // ending after one ("_summer"), or both.
    const auto composed = [&](std::string_view name) {
        const auto known = [&](std::string_view piece) { return code.contains(piece) || named.contains(piece); };
        // The code's part ends or begins at a separator.
        const auto front = [&](std::string_view piece) { return piece.ends_with('/') || piece.ends_with('_'); };
        const auto back = [&](std::string_view piece) { return piece.starts_with('/') || piece.starts_with('_'); };
        for (std::size_t cut = 1; cut < name.size(); ++cut) {
            const std::string_view head = name.substr(0, cut), tail = name.substr(cut);
            const bool fromCode = front(head) && code.contains(head);
            if ((fromCode && known(tail)) || (back(tail) && code.contains(tail) && known(head))) return true;
            for (std::size_t end = 1; fromCode && end < tail.size(); ++end) {
                const std::string_view ending = tail.substr(end);
                if (back(ending) && code.contains(ending) && known(tail.substr(0, end))) return true;
            }
        }
        return false;
    };
    for (std::size_t before = 0; before != unused.size();) {
        while (!toRead.empty()) {
            const std::filesystem::path file = toRead.back();
            toRead.pop_back();
            walk(nlohmann::ordered_json::parse(*Files::Read(file.string())), "", false);
        }
        before = unused.size();
        for (const auto& [kind, name] : std::set(unused)) {
            if (composed(name)) useAs(kind, name);
        }
    }
    for (const auto& [kind, name] : unused) ADD_FAILURE() << "nothing uses " << kind << "/" << name;
}

}  // namespace
}  // namespace glint
