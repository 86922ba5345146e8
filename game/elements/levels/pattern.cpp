/*
 * Turns the words and letters of a level's rows into tokens, each a kind with its marks or a gap.
 * ReadPattern splits a text at white space and ReadLegend gives letters their tokens; both use
 * ReadToken, which looks names up in the Vocabulary. The tokens point at the kinds in there, so
 * the Vocabulary has to outlive them.
 */
#include "elements/levels/pattern.h"

#include <charconv>
#include <sstream>

#include "elements/game_element.h"
#include "elements/levels/reading.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint::levels {
namespace {

struct Vocabulary {
    std::map<std::string, Kind> kinds;
    std::map<std::string, std::string> candidates;

    static const Vocabulary& Get() { return World::Service<Vocabulary>(); }

    Vocabulary() {
        const Data file = Data::Load("LevelKinds.json");
        file.AllowOnly({"kinds", "candidates"});
        kinds = Read<decltype(kinds)>(file["kinds"]);
        candidates = Read<decltype(candidates)>(file["candidates"]);
        // The key is the only source of the name, as Describe lists no such field.
        for (auto& [name, kind] : kinds) kind.name = name;
    }
};

/// "goal+snow+maybe", or "-".
Token ReadToken(const std::string& word, Form form, const Data& place) {
    if (word == "-") return {};
    const Vocabulary& vocabulary = Vocabulary::Get();
    std::istringstream parts(word);
    std::string name;
    std::getline(parts, name, '+');
    const auto kind = vocabulary.kinds.find(name);
    if (kind == vocabulary.kinds.end()) place.Fail(fmt::format("there is no kind \"{}\"", name));
    if (!kind->second.TemplateFor(form)) {
        place.Fail(
            fmt::format("\"{}\" {}", name, form == Form::Brick ? "does not come as a brick" : "has no template"));
    }

    Token token;
    token.kind = &kind->second;
    for (std::string mark; std::getline(parts, mark, '+');) {
        if (mark == "snow") {
            token.snow = true;
        } else if (vocabulary.candidates.contains(mark)) {
            token.candidates.push_back(vocabulary.candidates.at(mark));
        } else {
            place.Fail(fmt::format("there is no mark \"+{}\"", mark));
        }
    }
    return token;
}

int ReadRepeats(std::string_view digits, const Data& place) {
    int repeats = 0;
    const char* end = digits.data() + digits.size();
    // "3x" fails because reading stops before the end. An empty text or a number too large for an
    // int leaves repeats at 0, which the lower bound refuses.
    if (std::from_chars(digits.data(), end, repeats).ptr != end || repeats < 1 || repeats > MOST_PIECES) {
        place.Fail(fmt::format("\"*{}\" is no number of pieces", digits));
    }
    return repeats;
}

}  // namespace

void Kind::Describe(TypeBuilder<Kind>& type) {
    type.Field("put", &Kind::put)
        .Field("brick", &Kind::brick)
        .Field("letter", &Kind::letter)
        .Field("facing", &Kind::facing)
        .Field("twin", &Kind::twin)
        .Field("flips", &Kind::flips);
}

Template Kind::TemplateFor(Form form) const {
    const std::string& source = form == Form::Brick ? brick : put;
    if (source.empty()) return {};
    // A name in GameElement wins; only other texts are looked up as templates.
    const std::optional<GameElement> listed = EnumFromName<GameElement>(source);
    return listed ? GameElementsPrefabUtility::EnumToPrefab(*listed) : Template::Find(source);
}

// A twin that is named must exist, for at() throws on an unknown one.
const Kind& Kind::Mirrored() const { return twin.empty() ? *this : Vocabulary::Get().kinds.at(twin); }

std::vector<Token> ReadPattern(const Data& text, Form form) {
    std::vector<Token> pattern;
    std::istringstream words(text.Text());
    for (std::string word; words >> word;) {
        const std::size_t star = word.find('*');
        // The star is cut off before the marks are read, so in "goal+snow*3" all three have snow,
        // and "-*2" is a gap of two.
        const int repeats = star == word.npos ? 1 : ReadRepeats(word.substr(star + 1), text);
        pattern.insert(pattern.end(), repeats, ReadToken(word.substr(0, star), form, text));
    }
    if (pattern.empty()) text.Fail("names no kind");
    return pattern;
}

std::map<char, Token> ReadLegend(const std::optional<Data>& legend, Form form) {
    std::map<char, Token> letters{{' ', {}}, {'.', {}}};
    for (const auto& [name, kind] : Vocabulary::Get().kinds) {
        // A kind that lacks this form gets no letter, and of two kinds with one letter the later
        // name in the map's order wins.
        if (!kind.letter.empty() && kind.TemplateFor(form)) letters[kind.letter.front()].kind = &kind;
    }
    if (!legend) return letters;
    for (const auto& [letter, word] : legend->Members()) {
        if (letter.size() != 1) word.Fail("a legend's key is one letter");
        // Read last, so the level's legend overrides the vocabulary's letters and even the blanks.
        letters[letter.front()] = ReadToken(word.Text(), form, word);
    }
    return letters;
}

}  // namespace glint::levels
