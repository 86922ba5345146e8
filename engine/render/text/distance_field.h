/// Glyphs as signed distance fields, which stay sharp at any scale and make outlines and glows cheap.
#pragma once

#include "engine/render/text/font.h"

namespace glint {

constexpr int FIELD_TEXELS_PER_EM = 48;
/// How far from a glyph's edge the field reaches, in ems. No outline or glow can be wider.
constexpr float FIELD_REACH = 0.25f;

/// The glyph's field in place of its coverage: 0 at `FIELD_REACH` outside the edge, 255 as far inside.
font::Bitmap MakeDistanceField(font::Glyph glyph);

}  // namespace glint
