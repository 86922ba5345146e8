/*
 * Makes a glyph's distance field on first request, writes it to a texture page and answers later
 * requests from a map. Fields stand side by side on shelves, only the last page takes new ones,
 * and nothing is dropped.
 */
#include "engine/render/text/glyph_atlas.h"

#include "engine/render/text/distance_field.h"
#include "engine/render/texture.h"

namespace glint {
namespace {

constexpr int PAGE_SIZE = 1024;  // Holds an alphabet or two; only Chinese and Japanese need more pages.

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(font::Glyph glyph) {
    const auto [found, isNew] = _entries.try_emplace(glyph);
    if (isNew) found->second = Admit(MakeDistanceField(glyph));
    return found->second;
}

GlyphAtlas::Entry GlyphAtlas::Admit(const font::Bitmap& field) {
    if (field.coverage.empty()) return {};
    MakeRoom(field.width, field.height);
    const PixelRect place{_cursorX, _shelfY, field.width, field.height};
    _pages.back()->Write(place, field.coverage);
    _cursorX += field.width;

    // The field's rows run from the top, so v falls as y rises.
    constexpr float TEXEL = 1.f / FIELD_TEXELS_PER_EM, UV_TEXEL = 1.f / PAGE_SIZE;
    return {_pages.back().get(),
            {Vec2(field.left, field.top - field.height) * TEXEL, Vec2(field.left + field.width, field.top) * TEXEL},
            {Vec2(place.x, place.y + place.height) * UV_TEXEL, Vec2(place.x + place.width, place.y) * UV_TEXEL}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    // With the cursor at 1000, a field 40 wide would end at 1040, past the page's 1024, so it
    // starts a new shelf.
    if (_cursorX + width > PAGE_SIZE) {
        _shelfY += _shelfHeight;
        _cursorX = _shelfHeight = 0;
    }
    // Checked on a shelf already begun too, since a taller field can stretch it past the page's
    // end.
    if (_pages.empty() || _shelfY + height > PAGE_SIZE) {
        _pages.push_back(Texture::Coverage(PAGE_SIZE, PAGE_SIZE));
        _cursorX = _shelfY = _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, height);
}

}  // namespace glint
