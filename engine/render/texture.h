/// A picture that shaders sample. It is only a description: pixels reach the graphics card when first drawn.
#pragma once

#include <span>
#include <string>

#include "engine/render/assets.h"
#include "engine/render/bitmap.h"

namespace glint {

/// Texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Kind {
        Baked,     ///< Read from the baker's output.
        Coverage,  ///< One byte a pixel, written by code. Shaders see it in all four channels.
        Target,    ///< Drawn into by a camera.
    };

    /// Where the pixels of a baked texture are, and how they are sampled.
    struct Source {
        std::filesystem::path file;
        PixelRect area;
        bool isAtlas = false;
        bool tiles = false;
    };

    /// The picture of that sprite name by itself, cut out of its atlas if need be. None when there is no such picture.
    static TexturePtr Load(const std::string& name);
    static TexturePtr Baked(std::string name, Source source);
    /// Starts out all zero. Glyph pages are of this kind.
    static TexturePtr Coverage(int width, int height);
    static TexturePtr Target(int width, int height);

    Texture(Kind kind, int width, int height) : _kind(kind), _width(width), _height(height) {}

    const std::string& Name() const { return _name; }
    Kind GetKind() const { return _kind; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const Source& GetSource() const { return _source; }

    /// Copies tightly packed rows into a coverage texture; the first lands on row `area.y`, and row 0 is v = 0.
    /// May be called while drawing.
    void Write(PixelRect area, std::span<const std::uint8_t> rows);
    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    /// Rises with every `Write`.
    int Revision() const { return _revision; }

private:
    std::string _name;
    Kind _kind;
    int _width, _height;
    Source _source;
    std::vector<std::uint8_t> _bytes;
    int _revision = 0;
};

}  // namespace glint
