/*
 * Swaps the curved shaders under a scene object for flat ones by looking up each renderer's shared
 * material in a table of names; a material whose shader is not in the table stays as it is.
 */
#include "map/streaming/flat_shaders.h"

#include "engine/render/renderer.h"

namespace glint {
namespace {

// No flat name here is also a curved one, so a material shared by several renderers is switched
// once and matches nothing on later visits. An entry that broke this could be switched twice.
constexpr std::pair<std::string_view, std::string_view> FLAT_FOR_CURVED[] = {
    {"Korvant/Lightmapped/SingleTextureCurved", "Korvant/Lightmapped/SingleTexture"},
    {"Korvant/Lightmapped/SnowCurved", "Korvant/Lightmapped/SingleTexture"},
    {"Korvant/Lightmapped/SingleTextureTransparentCurved", "Korvant/Lightmapped/SingleTextureTransparent"},
    {"Korvant/Lightmapped/SingleTextureTransparentFalloffCurved",
     "Korvant/Lightmapped/SingleTextureTransparentFalloff"},
    {"Korvant/Lightmapped/SnowCurvedFalloff", "Korvant/Lightmapped/SingleTextureTransparentFalloff"},
    {"Korvant/Unlit/TextureColoredCurved", "Unlit/Texture"},
    {"FX/CurvedWater", "FX/Water"},
};

}  // namespace

void ChangeShaders(Ref<SceneObject> root) {
    if (!root) return;
    for (const Ref<Renderer>& renderer : root->GetAllInChildren<Renderer>()) {
        Material& material = *renderer->SharedMaterial();
        for (const auto& [curved, flat] : FLAT_FOR_CURVED)
            if (material.ShaderName() == curved) material.SetShader(flat);
    }
}

}  // namespace glint
