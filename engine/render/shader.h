/// A program from `data/shaders/<name>.frag`, with the blending and depth rules that its pragmas state.
#pragma once

#include "engine/render/properties.h"

namespace glint {

enum class Blend { Alpha, Additive, Multiply, Screen, Opaque };

enum class Depth {
    Test,   ///< Hidden behind solid surfaces.
    Write,  ///< Is a solid surface.
    Off,    ///< Shows through everything.
};

/// Only text and settings: compiling waits until something is drawn with it.
class Shader {
public:
    /// The loader behind `Resources::Load<Shader>`. Throws on a bad pragma or include.
    static std::shared_ptr<Shader> Load(const std::string& name);

    std::string name;
    std::string vertexSource, fragmentSource;
    std::vector<std::string> files;  ///< Indexed by the source numbers in the compiler's messages.
    PropertyBlock defaults;          ///< From the initialisers of its uniforms.
    Blend blend = Blend::Alpha;
    Depth depth = Depth::Test;
    bool movesVertices = false;  ///< Has a vertex shader of its own, so nothing can be culled beforehand.
    bool keepsOpacity = false;   ///< An opaque picture in an opaque colour stays opaque, and needs no blending.
    bool paintsMargins = false;  ///< Paints where the picture is transparent, so sprites must not be trimmed.
    /// Sprites drawn with it leave out what lies beyond their pictures' cuts, where that spares enough pixels.
    bool cuts = false;
    /// Textures that it reads at full size only (`textureLod` at 0): they are read without mip levels, which costs the
    /// software renderer less and gives the same colours.
    std::vector<std::string> fullSizeTextures;
};

}  // namespace glint
