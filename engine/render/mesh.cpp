/*
 * Builds meshes from data, as a unit square or as a grid, and measures their bounds. FromData
 * takes a record with a size for a grid; otherwise it reads explicit lists and checks that the
 * triangles name existing vertices. Code that edits the lists afterwards has to keep that true
 * itself.
 */
#include "engine/render/mesh.h"

#include "engine/scene/fields.h"

namespace glint {
namespace {

MeshPtr ReadGrid(const Data& data) {
    data.AllowOnly({"size", "cells"});
    const auto [columns, rows] = Read<std::array<int, 2>>(data, "cells", {1, 1});
    // Grid divides by both counts, so zero is refused here. The default of 1 by 1 passes, so
    // "cells" is present whenever this fails.
    if (columns < 1 || rows < 1) data["cells"].Fail("expected at least one column and one row");
    return Mesh::Grid(Read<Vec2>(data["size"]), columns, rows);
}

}  // namespace

MeshPtr Mesh::Load(const std::string& name) { return name == "Quad" ? Quad() : nullptr; }

MeshPtr Mesh::FromData(const Data& data) {
    if (data.Find("size")) return ReadGrid(data);
    data.AllowOnly({"vertices", "triangles", "uv", "uv2", "colors", "tangents"});
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = Read<std::vector<Vec3>>(data["vertices"]);
    mesh->triangles = Read<std::vector<int>>(data["triangles"]);
    // The optional lists are not measured against the vertices, because short ones are filled in
    // at drawing.
    mesh->uv = Read(data, "uv", mesh->uv);
    mesh->uv2 = Read(data, "uv2", mesh->uv2);
    mesh->colors = Read(data, "colors", mesh->colors);
    mesh->tangents = Read(data, "tangents", mesh->tangents);

    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(mesh->vertices); };
    if (mesh->triangles.size() % 3 != 0 || !std::ranges::all_of(mesh->triangles, isVertex)) {
        data["triangles"].Fail("expected three vertex numbers for each triangle");
    }
    return mesh;
}

MeshPtr Mesh::Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    // These serve as corners too: (0, 0) less a half becomes the vertex (-0.5, -0.5). The
    // triangles below rely on this order, sharing the diagonal from 0 to 1.
    mesh->uv = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    for (const Vec2& corner : mesh->uv) mesh->vertices.emplace_back(corner - 0.5f, 0);
    mesh->triangles = {0, 1, 2, 1, 0, 3};
    return mesh;
}

MeshPtr Mesh::Grid(Vec2 size, int columns, int rows) {
    auto mesh = std::make_shared<Mesh>();
    // Both loops include their upper bound, as 2 by 1 cells need 3 by 2 vertices.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 fraction = Vec2(column, row) / Vec2(columns, rows);
            mesh->vertices.emplace_back((fraction - 0.5f) * size, 0);
            mesh->uv.push_back(fraction);
            // The last row and column only close the cells before them.
            if (row == rows || column == columns) continue;
            // Each row holds columns + 1 vertices. With 2 columns, the cell at row 0 and column 1
            // has corner 1 and above 4, giving the triangles 1, 4, 5 and 1, 5, 2.
            const int corner = row * (columns + 1) + column, above = corner + columns + 1;
            mesh->triangles.insert(mesh->triangles.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    return mesh;
}

Bounds Mesh::LocalBounds() const {
    if (vertices.empty()) return {};
    // Starts at a real vertex, so that the box does not stretch to the origin.
    Bounds bounds{vertices.front(), vertices.front()};
    for (const Vec3& vertex : vertices) bounds.Include(vertex);
    return bounds;
}

}  // namespace glint
