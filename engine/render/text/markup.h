/// Inline styling of text: <color=#rrggbb[aa]> or <color=name>, <size=40> or <size=80%>, and <b>.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace glint {

struct CharacterStyle {
    std::optional<Color> color;
    float scale = 1;  ///< Relative to the text's own size.
    bool bold = false;
};

struct StyledText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;  ///< One for each character.
};

/// Tags nest, and need not be closed. Anything that is not a known tag stays in the text as it stands.
/// `baseSize` is what absolute sizes are taken relative to.
StyledText ParseMarkup(std::string_view text, float baseSize);

/// The text as a reader sees it.
std::string StripMarkup(std::string_view text);

}  // namespace glint
