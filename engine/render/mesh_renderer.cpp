/*
 * Joins the mesh's separate lists into whole vertices and queues them for each brush. This happens
 * anew at every draw, so edits to the mesh need no notice.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

template <class T>
T ItemOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

std::vector<Vertex> Interleave(const Mesh& mesh) {
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        vertices.push_back({mesh.vertices[i], ItemOr(mesh.uv, i, Vec2(0)), ItemOr(mesh.colors, i, Color::White()),
                            ItemOr(mesh.uv2, i, Vec2(0)), ItemOr(mesh.tangents, i, Vec4(0))});
    }
    return vertices;
}

}  // namespace

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Extends<Renderer>().Field("mesh", &MeshRenderer::mesh);
}
GLINT_COMPONENT(MeshRenderer);

Mesh& MeshRenderer::OwnMesh() {
    // The mesh counts as private only while it is the very copy made here, so assigning another to
    // `mesh` leads to a new copy at the next call. The weak pointer does not keep a replaced copy
    // alive.
    if (!mesh || mesh != _copy.lock()) {
        mesh = mesh ? mesh->Clone() : std::make_shared<Mesh>();
        _copy = mesh;
    }
    return *mesh;
}

Bounds MeshRenderer::WorldBounds() const { return ToWorld(mesh ? mesh->LocalBounds() : Bounds()); }

// The middle of the box, as the vertices may lie well away from the object's own position.
Vec3 MeshRenderer::SortingPoint() const { return WorldBounds().Center(); }

void MeshRenderer::Draw(DrawQueue& queue) {
    if (!mesh) return;
    const std::vector<Vertex> vertices = Interleave(*mesh);
    for (std::size_t i = 0; i < BrushCount(); ++i) {
        queue.Add(MakeBrush(i), vertices, mesh->triangles, DrawnToWorld());
    }
}

}  // namespace glint
