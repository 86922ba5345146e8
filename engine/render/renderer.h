/// The base of the components that draw their object with materials.
#pragma once

#include "engine/math/math.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace glint {

struct Brush;

/// In a file, one material or a list of them.
struct MaterialList : std::vector<MaterialPtr> {
    using vector::vector;
    using vector::operator=;
    static MaterialList FromData(const Data& data);
};

/// There are three ways to change a look: the shared material changes every user of it, `OwnMaterial` only this
/// renderer, and `block` also only this renderer, while renderers with equal blocks still share a draw call.
class Renderer : public Drawable {
public:
    /// The shape is drawn once with each; with none, once with the default material.
    MaterialList materials;
    PropertyBlock block;
    /// Sprites and meshes are drawn this many times their size, while the object and its colliders keep theirs.
    float magnification = 1;

    static void Describe(TypeBuilder<Renderer>& type);

    /// The first material; never none.
    const MaterialPtr& SharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    /// Swaps a material for a private copy at first use, and returns that. Throws on an index out of range.
    const MaterialPtr& OwnMaterial(std::size_t index = 0);

    /// The box around what is drawn.
    virtual Bounds WorldBounds() const;
    bool IsSolid() const override;

protected:
    /// With that material and this renderer's block.
    Brush MakeBrush(std::size_t materialIndex = 0) const;
    std::size_t BrushCount() const { return std::max<std::size_t>(materials.size(), 1); }
    Bounds ToWorld(const Bounds& local) const;
    /// The object's place in the world, with `magnification`.
    Mat4 DrawnToWorld() const;

private:
    std::vector<std::weak_ptr<Material>> _copies;
};

}  // namespace glint
