/*
 * Makes the three kinds of texture and takes in pixels for the one that code writes. A baked
 * texture records only where its pixels are, a coverage texture owns its bytes, and a target
 * starts with no more than a size. Each write raises the revision, by which a holder of a copy can
 * tell that it is out of date.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/catalogue.h"

namespace glint {

TexturePtr Texture::Load(const std::string& name) {
    const auto found = PictureCatalogue().find(name);
    return found == PictureCatalogue().end() ? nullptr : found->second.alone;
}

TexturePtr Texture::Baked(std::string name, Source source) {
    auto texture = std::make_shared<Texture>(Kind::Baked, source.area.width, source.area.height);
    texture->_name = std::move(name);
    texture->_source = std::move(source);
    return texture;
}

TexturePtr Texture::Coverage(int width, int height) {
    auto texture = std::make_shared<Texture>(Kind::Coverage, width, height);
    texture->_bytes.resize(std::size_t(width) * height);
    return texture;
}

TexturePtr Texture::Target(int width, int height) {
    // A side of zero or less becomes one pixel, so 0 by 600 gives 1 by 600.
    return std::make_shared<Texture>(Kind::Target, std::max(width, 1), std::max(height, 1));
}

void Texture::Write(PixelRect area, std::span<const std::uint8_t> rows) {
    // Checked before anything is copied, so a refused write leaves both the bytes and the revision
    // as they were.
    const bool fits = area.x >= 0 && area.y >= 0 && area.x + area.width <= _width && area.y + area.height <= _height;
    if (_kind != Kind::Coverage || !fits || std::ssize(rows) < area.width * area.height) {
        throw std::out_of_range("the pixels do not fit the texture");
    }
    for (int row = 0; row < area.height; ++row) {
        // The given rows are `area.width` apart, the texture's own `_width`. In a texture 256
        // wide, row 2 of an area at (10, 5) begins at byte 7 * 256 + 10 = 1802.
        std::copy_n(rows.data() + row * area.width, area.width, _bytes.data() + (area.y + row) * _width + area.x);
    }
    ++_revision;
}

}  // namespace glint
