/// A shader together with values for its properties.
#pragma once

#include "engine/render/properties.h"

namespace glint {

/// Properties that were never set read as the shader's defaults.
class Material final : public PropertyBlock {
public:
    /// The loader behind `Resources::Load<Material>`, which is how to get the shared one. `path` names
    /// `data/materials/<path>.json` or, failing that, a shader.
    static MaterialPtr Load(const std::string& path);
    static MaterialPtr FromData(const Data& data);
    /// A new material. Throws when there is no such shader.
    static MaterialPtr Create(std::string_view shaderName);
    /// The shared material of the "Sprite" shader, used wherever none is given.
    static const MaterialPtr& Default();

    Material(std::string name, ShaderPtr shader) : name(std::move(name)), _shader(std::move(shader)) {}

    /// The last part of its path; copies keep it.
    std::string name;

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    const ShaderPtr& GetShader() const { return _shader; }
    const std::string& ShaderName() const;
    /// The properties stay. Throws when there is no such shader.
    void SetShader(std::string_view shaderName);

    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    TexturePtr MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }

private:
    const Value* Lookup(std::string_view property) const override;

    ShaderPtr _shader;
};

}  // namespace glint
