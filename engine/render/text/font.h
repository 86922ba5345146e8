/// The game's one typeface: Comfortaa, with WenQuanYi Micro Hei for whatever it lacks.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

namespace glint::font {

enum class Face : std::uint8_t { Main, Fallback };

struct Glyph {
    Face face = Face::Main;
    std::uint32_t index = 0;

    auto operator<=>(const Glyph&) const = default;
};

/// A glyph in a run of text. Lengths are in ems.
struct ShapedGlyph {
    Glyph glyph;
    std::size_t character = 0;  ///< Where in the shaped text it comes from.
    float advance = 0;
    float offsetX = 0, offsetY = 0;
};

/// A glyph's coverage, rows from the top. `left` and `top` place it relative to the pen, in pixels with y up.
struct Bitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

/// Whether either face can draw the character.
bool HasGlyph(char32_t character);

/// Picks the face for each character, and applies kerning and accent placement.
std::vector<ShapedGlyph> Shape(std::u32string_view text);

Bitmap Rasterize(Glyph glyph, int pixelsPerEm);

}  // namespace glint::font
