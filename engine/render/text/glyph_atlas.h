/// The textures in which glyphs' distance fields gather as they are first drawn.
#pragma once

#include <map>

#include "engine/math/math.h"
#include "engine/render/assets.h"
#include "engine/render/text/font.h"

namespace glint {

class GlyphAtlas {
public:
    struct Entry {
        const Texture* page = nullptr;  ///< None for a glyph without ink.
        Rect area;                      ///< In ems from the pen.
        Rect uv;                        ///< Of the area's `min` and `max` corners.
    };

    const Entry& Find(font::Glyph glyph);

private:
    Entry Admit(const font::Bitmap& field);
    /// Moves the cursor to where a field of that size has room.
    void MakeRoom(int width, int height);

    std::map<font::Glyph, Entry> _entries;
    std::vector<TexturePtr> _pages;
    int _cursorX = 0, _shelfY = 0, _shelfHeight = 0;
};

}  // namespace glint
