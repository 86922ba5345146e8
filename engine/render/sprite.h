/// A named picture with a size and a pivot. All of this is known without a screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/assets.h"

namespace glint {

class Sprite {
public:
    static constexpr float UNITS_PER_WORLD_UNIT = 100;

    /// The margins that do not stretch in a nine-slice.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    /// `name` is the path below the art folder without ".svg". None when there is no such picture.
    static std::shared_ptr<Sprite> Load(const std::string& name);
    /// Every sprite in or below a folder, in name order with "2" before "10". An empty folder means all.
    static std::vector<SpritePtr> LoadAll(std::string_view folder);

    std::string path;  ///< "Board/peg_blue"
    std::string name;  ///< "peg_blue"
    Vec2 size{0};      ///< In picture units: one canvas unit, or a hundredth of a world unit.
    Vec2 pivot{0.5f};  ///< As a fraction of the size, from the bottom left.
    Border border;     ///< In picture units.
    TexturePtr texture;
    Rect uv;              ///< The whole picture, transparent margins included, in texture coordinates.
    Rect visible;         ///< The fraction of the picture that holds anything; drawing only this saves fill rate.
    bool opaque = false;  ///< No pixel lets anything through.
    /// Straight cuts across the transparent corners of `visible` with its room for filtering, in fractions of the
    /// picture: nothing shows where `x * fraction.x + y * fraction.y > z`, at any size, so drawing may leave it out.
    std::vector<Vec3> cuts;

    /// The texture coordinate of a point given as a fraction of the picture, from the bottom left.
    Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }
    Vec2 WorldSize() const { return size / UNITS_PER_WORLD_UNIT; }
    /// In world units, around the pivot.
    Bounds LocalBounds() const;
    /// The picture's pixels within `texture`.
    Rect TextureRect() const;
    /// A new quad that fills `LocalBounds`, with texture coordinates from 0 to 1.
    MeshPtr MakeMesh() const;
};

}  // namespace glint
