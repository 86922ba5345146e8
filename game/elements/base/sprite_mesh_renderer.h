/// Shows an atlas sprite on the mesh of the `MeshRenderer` beside it: the picture of a bent or paintable tile.
#pragma once

#include <vector>

#include "engine/render/assets.h"
#include "engine/render/drawable.h"
#include "engine/render/properties.h"

namespace glint {

class MeshRenderer;
class Renderer;

class SpriteMeshRenderer final : public Component {
public:
    static void Describe(TypeBuilder<SpriteMeshRenderer>& type);

    const SpritePtr& sprite() const { return _sprite; }
    /// The mesh is changed in place: it grows or shrinks with a sprite of another size. None changes nothing.
    void SetSprite(SpritePtr sprite);
    /// Shows what another showed, on a copy of that one's mesh.
    void TakeOver(const SpriteMeshRenderer& other);
    Color tint() const { return _tint; }
    void SetColor(Color color);

    SortingLayer layerId() const;
    void SetLayerId(SortingLayer layer);
    int orderInLayer() const;
    void SetOrderInLayer(int order);

    /// The renderer's block with this sprite and tint.
    PropertyBlock GetMaterialPropertyBlock() const;
    Rect NormalizedRectInAtlas() const;

    void OnStart() override;

private:
    MeshRenderer& Drawn() const;

    /// The mesh's own coordinates, 0 to 1 over the tile.
    std::vector<Vec2> _uvs;
    SpritePtr _sprite;
    Color _tint;
};

/// The colour of a sprite or tile; white for any other renderer, on which the setters do nothing.
Color TintOf(const Renderer& renderer);
void SetTint(Renderer& renderer, Color color);
void SetOpacity(Renderer& renderer, float alpha);
/// Takes the sprite or tile off an object at once.
void RemovePicture(SceneObject& object);

}  // namespace glint
