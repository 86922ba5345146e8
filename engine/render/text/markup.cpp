/*
 * Turns marked-up UTF-8 into characters with one style each. The parser walks the text from the
 * front: a bracketed piece that the stacks of open tags accept changes the current style and
 * vanishes, and everything else is decoded and takes the style then in force.
 */
#include "engine/render/text/markup.h"

#include <charconv>
#include <cmath>

#include "engine/render/text/unicode.h"
#include "engine/scene/fields.h"

namespace glint {
namespace {

std::optional<Color> ParseNamedColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
        {"white", "#ffffff"}, {"black", "#000000"},  {"grey", "#808080"},   {"red", "#ff0000"},    {"green", "#008000"},
        {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"purple", "#800080"}, {"cyan", "#00ffff"}};
    for (const auto& [name, hex] : NAMES) {
        if (text == name) text = hex;
    }
    return ParseColor(text);
}

std::optional<float> ParseScale(std::string_view text, float baseSize) {
    // "80%" is read as 80 against a base of 100, which gives 0.8 whatever the text's own size.
    if (text.ends_with('%')) return ParseScale(text.substr(0, text.size() - 1), 100);
    float size = 0;
    const char* end = text.data() + text.size();
    // The number must fill the whole value: "40px" is refused, and its tag then stays in the text.
    if (std::from_chars(text.data(), end, size).ptr != end || !std::isfinite(size) || size <= 0) return {};
    return baseSize > 0 ? size / baseSize : 1;
}

/// The tags open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float baseSize) : _baseSize(baseSize) {}

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) return Open(_colors, ParseNamedColor(tag.substr(6)));
        if (tag.starts_with("size=")) return Open(_scales, ParseScale(tag.substr(5), _baseSize));
        if (tag == "b") return Open(_bold, std::optional(true));
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_scales);
        return tag == "/b" && Close(_bold);
    }

    CharacterStyle Style() const {
        // The innermost tag wins and scales do not multiply: 80% inside 50% gives 0.8, not 0.4.
        return {_colors.empty() ? std::nullopt : std::optional(_colors.back()), _scales.empty() ? 1 : _scales.back(),
                !_bold.empty()};
    }

private:
    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    // True even with nothing open, so a stray closing tag is swallowed, not shown.
    static bool Close(auto& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float _baseSize;
    std::vector<Color> _colors;
    std::vector<float> _scales;
    std::vector<bool> _bold;
};

}  // namespace

StyledText ParseMarkup(std::string_view text, float baseSize) {
    StyledText styled;
    OpenTags tags(baseSize);
    while (!text.empty()) {
        const std::size_t close = text.starts_with('<') ? text.find('>') : text.npos;
        if (close != text.npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // Searching from 1 steps over a "<" that began no tag, so each round takes at least one
        // byte. In "< b <b>c" the piece " b <b" is refused, "< b " becomes plain text, and "<b>"
        // is then read as a tag.
        const std::string_view plain = text.substr(0, text.find('<', 1));
        styled.characters += DecodeUtf8(plain);
        // Fills in only the characters just added; earlier ones keep their styles.
        styled.styles.resize(styled.characters.size(), tags.Style());
        text.remove_prefix(plain.size());
    }
    return styled;
}

std::string StripMarkup(std::string_view text) { return EncodeUtf8(ParseMarkup(text, 1).characters); }

}  // namespace glint
