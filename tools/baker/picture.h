/// One SVG picture: what its root element asks for, and its pixels, which are rendered once and then cached.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "tools/baker/outline.h"

namespace glint::baker {

struct Picture {
    std::string name;               ///< The path below the art folder, without ".svg".
    std::string hash;               ///< Of the source text.
    std::array<float, 2> size{};    ///< In SVG units, as are the pivot and the border.
    std::array<float, 2> pivot{};   ///< From the top left.
    std::array<float, 4> border{};  ///< Left, top, right, bottom.
    bool tiles = false;
    /// How far beyond its edges, in SVG units, it is drawn before being cut to size, so that blurs and filters near
    /// an edge find the rest of the scene there, as they do in a neighbouring picture of the same scene.
    float bleed = 0;
    int width = 0, height = 0;  ///< In pixels.
    PixelRect visible;          ///< Everything outside is fully transparent.
    bool opaque = false;
    std::vector<Cut> cuts;  ///< Across its transparent corners; what a sprite of it may leave out beyond them.
    std::filesystem::path pixelFile;

    std::string Group() const { return name.substr(0, name.find('/')); }
};

/// A part of a picture that its author named as one to keep in sight: an element with an `id` and `data-prop`.
struct Prop {
    std::string id;
    /// Where it is drawn, ink and all, cut to the picture: x, y, width and height in fractions of the picture's width
    /// and height, from its top left.
    std::array<float, 4> bounds{};
};

/// The props of an SVG picture, in the order of the source. Throws on a prop without an id of its own, or one that
/// draws nothing within the picture.
std::vector<Prop> PropsOf(const std::string& svg);

/// Reads `artFolder/name.svg`, rendering it unless `cacheFolder` has its pixels. Throws on a bad picture.
/// Several threads and processes may share one cache.
Picture PreparePicture(const std::filesystem::path& artFolder, const std::string& name,
                       const std::filesystem::path& cacheFolder);

}  // namespace glint::baker
