/*
 * Draws an atlas sprite on the mesh of the neighbouring `MeshRenderer` by rewriting the mesh's
 * coordinates and the renderer's property block. Sprite and tint are kept here, and `SetSprite`
 * and `SetColor` push them out through `GetMaterialPropertyBlock`; a field changed without them
 * stays unseen. The free functions at the end treat flat sprites and such tiles alike.
 */
#include "elements/base/sprite_mesh_renderer.h"

#include "engine/host/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"

namespace glint {

void SpriteMeshRenderer::Describe(TypeBuilder<SpriteMeshRenderer>& type) {
    type.Field("sprite", &SpriteMeshRenderer::_sprite).Field("tint", &SpriteMeshRenderer::_tint);
}
GLINT_COMPONENT(SpriteMeshRenderer);

void SpriteMeshRenderer::OnStart() {
    SetSprite(_sprite);
    SetColor(_tint);
}

MeshRenderer& SpriteMeshRenderer::Drawn() const { return *Get<MeshRenderer>(); }

void SpriteMeshRenderer::SetSprite(SpritePtr sprite) {
    if (!sprite) return;
    if (!Drawn().mesh)
        return Log::Write(LogKind::Error, "This tile is INVISIBLE! Click here and DESTROY IT!", Address());
    Mesh& mesh = Drawn().OwnMesh();
    // Kept once, before the first mapping overwrites them. Each later sprite is mapped from these,
    // since mapping atlas coordinates a second time would show the wrong part of the atlas.
    if (_uvs.empty()) _uvs = mesh.uv;
    // Measured against the old sprite, so it must come before the move: going from 1 by 1 to 2 by
    // 1 doubles each x. A first sprite has nothing to compare with and leaves the vertices alone.
    const Vec3 growth = _sprite ? Vec3(sprite->size / _sprite->size, 0) : Vec3(1);
    _sprite = std::move(sprite);

    Drawn().block = GetMaterialPropertyBlock();
    for (Vec3& vertex : mesh.vertices) vertex *= growth;
    mesh.uv = _uvs;
    for (Vec2& uv : mesh.uv) uv = _sprite->UvAt(uv);
}

// The coordinates come along because a copied mesh may already hold atlas coordinates. The tint is
// set first so that `SetSprite` puts it into the block.
void SpriteMeshRenderer::TakeOver(const SpriteMeshRenderer& other) {
    _uvs = other._uvs;
    _tint = other._tint;
    SetSprite(other._sprite);
}

void SpriteMeshRenderer::SetColor(Color color) {
    _tint = color;
    Drawn().block = GetMaterialPropertyBlock();
}

SortingLayer SpriteMeshRenderer::layerId() const { return Drawn().sortingLayer; }
void SpriteMeshRenderer::SetLayerId(SortingLayer layer) { Drawn().sortingLayer = layer; }
int SpriteMeshRenderer::orderInLayer() const { return Drawn().sortingOrder; }
void SpriteMeshRenderer::SetOrderInLayer(int order) { Drawn().sortingOrder = order; }

PropertyBlock SpriteMeshRenderer::GetMaterialPropertyBlock() const {
    // Starts from the present block, so its other properties survive a change of sprite or tint.
    PropertyBlock block = Drawn().block;
    if (_sprite) block.SetTexture("_MainTex", _sprite->texture);
    block.SetColor("_Color", _tint);
    return block;
}

Rect SpriteMeshRenderer::NormalizedRectInAtlas() const { return _sprite ? _sprite->uv : Rect(); }

Color TintOf(const Renderer& renderer) {
    if (const auto* flat = dynamic_cast<const SpriteRenderer*>(&renderer)) return flat->color;
    const Ref<SpriteMeshRenderer> tile = renderer.Get<SpriteMeshRenderer>();
    return tile ? tile->tint() : Color::White();
}

void SetTint(Renderer& renderer, Color color) {
    if (auto* flat = dynamic_cast<SpriteRenderer*>(&renderer)) {
        flat->color = color;
    } else if (const Ref<SpriteMeshRenderer> tile = renderer.Get<SpriteMeshRenderer>()) {
        tile->SetColor(color);
    }
}

void SetOpacity(Renderer& renderer, float alpha) { SetTint(renderer, TintOf(renderer).WithAlpha(alpha)); }

void RemovePicture(SceneObject& object) {
    // The tile goes before the `MeshRenderer` that it draws through.
    DestroyNow(object.Get<SpriteMeshRenderer>());
    DestroyNow(object.Get<MeshRenderer>());
    DestroyNow(object.Get<SpriteRenderer>());
}

}  // namespace glint
