/// Triangles that code may build and edit at any time; the next frame shows the change.
#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/assets.h"

namespace glint {

/// Both sides of every triangle are drawn. Per-vertex lists that are empty or short read as zero, or white.
class Mesh {
public:
    /// The built-in mesh of that name; there is only "Quad".
    static MeshPtr Load(const std::string& name);
    static MeshPtr FromData(const Data& data);
    /// A unit square around the origin. Its corners: bottom left, top right, bottom right, top left.
    static MeshPtr Quad();
    /// A rectangle around the origin in the xy plane, cut into cells so that shaders can bend it.
    static MeshPtr Grid(Vec2 size, int columns, int rows);

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  ///< Three vertex numbers each.
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;
    std::vector<Color> colors;
    std::vector<Vec4> tangents;  ///< Handed to the shader as they are.

    /// The box around the vertices.
    Bounds LocalBounds() const;
    MeshPtr Clone() const { return std::make_shared<Mesh>(*this); }
};

}  // namespace glint
