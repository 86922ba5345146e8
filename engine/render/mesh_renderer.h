/// Draws a mesh.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace glint {

class MeshRenderer final : public Renderer {
public:
    /// Clones of the object share it; edit `OwnMesh` to change this one alone.
    MeshPtr mesh;

    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// Swaps the mesh for a private copy (or a new, empty one) at first use, and returns that.
    Mesh& OwnMesh();

    Bounds WorldBounds() const override;
    Vec3 SortingPoint() const override;
    void Draw(DrawQueue& queue) override;

private:
    std::weak_ptr<Mesh> _copy;
};

}  // namespace glint
