/*
 * Gives renderers a material list that works at whatever length it has, and world-space boxes and
 * matrices to draw with. Methods that change a material first resize the list to `BrushCount`, so
 * an empty list gains its one slot, while those that only read fall back to the default material
 * or to a null pointer.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/shader.h"
#include "engine/scene/type_builder.h"

namespace glint {

MaterialList MaterialList::FromData(const Data& data) {
    MaterialList list;
    for (const Data& item : data.IsList() ? data.Items() : std::vector{data}) list.push_back(Read<MaterialPtr>(item));
    return list;
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Extends<Drawable>().Field("material", &Renderer::materials).Field("materials", &Renderer::materials);
}

const MaterialPtr& Renderer::SharedMaterial() const {
    return materials.empty() || !materials.front() ? Material::Default() : materials.front();
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    materials.resize(BrushCount());
    materials.front() = std::move(material);
}

const MaterialPtr& Renderer::OwnMaterial(std::size_t index) {
    materials.resize(BrushCount());
    MaterialPtr& material = materials.at(index);
    // Kept as long as the list, so that a slot and its copy share an index. `at` above has already
    // thrown if the index is out of range.
    _copies.resize(materials.size());
    // A slot that no longer holds the copy made for it, because another material was put there
    // since, is cloned anew; otherwise repeated calls return the same copy.
    if (!material || material != _copies[index].lock()) {
        material = (material ? material : Material::Default())->Clone();
        _copies[index] = material;
    }
    return material;
}

Bounds Renderer::WorldBounds() const { return ToWorld({}); }

bool Renderer::IsSolid() const { return SharedMaterial()->GetShader()->depth == Depth::Write; }

// The brush points at this renderer's block and material without owning them, so it must not
// outlive either.
Brush Renderer::MakeBrush(std::size_t materialIndex) const {
    return {.material = materialIndex < materials.size() ? materials[materialIndex].get() : nullptr, .block = &block};
}

Mat4 Renderer::DrawnToWorld() const {
    Mat4 toWorld = Object()->LocalToWorld();
    toWorld[0] *= magnification;
    toWorld[1] *= magnification;
    return toWorld;
}

Bounds Renderer::ToWorld(const Bounds& local) const {
    const Mat4& toWorld = Object()->LocalToWorld();
    const Vec3 centre = Object()->ToWorld(local.Center());
    Vec3 reach(0);
    // Absolute values make the box enclose any rotation: with extents of 1 by 1 turned by 45
    // degrees, each axis adds 0.71, for a reach of 1.41 in x and y.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(toWorld[axis]) * local.Extents()[axis]);
    return {centre - reach, centre + reach};
}

}  // namespace glint
