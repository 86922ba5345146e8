/// Turns marked-up text into placed glyphs: shaping, wrapping, best fit and alignment. Needs no screen.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/text/font.h"
#include "engine/render/text/markup.h"

namespace glint {

/// How text is set in its box. Sizes are the height of an em in the box's units.
struct TextFormat {
    float size = 32;
    float minSize = 10;   ///< The smallest size that best fit may choose.
    bool bestFit = true;  ///< Shrink, in whole steps, until the text fits its box with no word split.
    bool wrap = true;
    bool richText = true;  ///< Whether mark-up is obeyed or shown.
    bool bold = false;
    float lineSpacing = 1;
    Vec2 align{0.5f, 0.5f};  ///< (0, 0) is the bottom left.

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    font::Glyph glyph;
    Vec2 pen;  ///< On the baseline, from the box's bottom left corner.
    float size;
    CharacterStyle style;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< White space has none.
    Vec2 extent{0, 0};
    float size = 0;  ///< The size used.
    int lineCount = 0;
    std::vector<float> lineWidths;  ///< Of each line, without its trailing space.
    /// Where each line begins, as an index into the characters of the text as read, its mark-up left out.
    std::vector<std::size_t> lineStarts;
    bool fits = true;
};

/// Where a placed glyph's ink lies, in the box's units from its bottom left corner; empty for a glyph that leaves none.
Rect InkOf(const PlacedGlyph& placed);

/// Text that does not fit overflows its box; it is never cut off.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box);

/// The room that the text takes at its full size, wrapped at `width` if the format wraps.
Vec2 MeasureText(std::string_view text, const TextFormat& format, float width);

}  // namespace glint
