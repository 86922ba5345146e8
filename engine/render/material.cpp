/*
 * Builds materials from data records or from a bare shader name, and finds values for their
 * properties. Load tries a file first and then a shader of the same name. FromData picks the
 * shader, then takes each key that begins with an underscore as a property. Lookup lets the
 * material's own values hide the shader's defaults.
 */
#include "engine/render/material.h"

#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

const std::string DEFAULT_SHADER = "Sprite";

// Gives the default material a type of its own, by which World::Service is asked for it.
struct DefaultMaterial {
    MaterialPtr material = Resources::Load<Material>(DEFAULT_SHADER);
};

// "ui/Glow" gives "Glow". Without a slash, rfind returns npos, which wraps to 0 when 1 is added,
// so the whole path comes back.
std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void ReadTexture(Material& material, std::string_view name, const Data& data) {
    data.AllowOnly({"texture", "scale", "offset"});
    material.SetTexture(name, Read(data, "texture", TexturePtr()));
    material.SetTextureScale(name, Read(data, "scale", Vec2(1)));
    material.SetTextureOffset(name, Read(data, "offset", Vec2(0)));
}

/// A missing fourth number is 1, so that three make an opaque colour.
Vec4 ReadVector(const Data& data) {
    if (data.Size() < 2 || data.Size() > 4) data.Fail("expected two to four numbers");
    // A missing third number is 0: [3, 5] reads as (3, 5, 0, 1).
    Vec4 vector(0, 0, 0, 1);
    for (int i = 0; i < data.Size(); ++i) vector[i] = data[i].Float();
    return vector;
}

// The form of the value decides its type: 0.5 is a float, [1, 0, 0] a vector, a record a texture
// with scale and offset, text that begins with "#" a colour, and other text a texture. A colour
// written as a list is therefore stored as a vector.
void ReadProperty(Material& material, std::string_view name, const Data& data) {
    if (data.IsNumber()) {
        material.SetFloat(name, data.Float());
    } else if (data.IsList()) {
        material.SetVector(name, ReadVector(data));
    } else if (data.IsRecord()) {
        ReadTexture(material, name, data);
    } else if (data.Text().starts_with('#')) {
        material.SetColor(name, Read<Color>(data));
    } else {
        material.SetTexture(name, Read<TexturePtr>(data));
    }
}

}  // namespace

MaterialPtr Material::Load(const std::string& path) {
    if (const auto data = Data::TryLoad("materials/" + path + ".json")) {
        MaterialPtr material = FromData(*data);
        // Replaces the name FromData chose, which falls back on the shader's: a material from a
        // file is named after the file.
        material->name = Read(*data, "name", LastPart(path));
        return material;
    }
    // Asks for the shader first because Create throws when there is none, whereas here the answer
    // is null.
    return Resources::TryLoad<Shader>(path) ? Create(path) : nullptr;
}

MaterialPtr Material::FromData(const Data& data) {
    ShaderPtr shader = Read(data, "shader", ShaderPtr());
    if (!shader) shader = Resources::Load<Shader>(DEFAULT_SHADER);
    auto material = std::make_shared<Material>(Read(data, "name", LastPart(shader->name)), shader);
    for (const auto& [key, value] : data.Members()) {
        if (key.starts_with('_')) {
            ReadProperty(*material, key, value);
        } else if (key != "shader" && key != "name" && key != "note") {
            // Refusing other keys keeps a property written without its underscore from being
            // silently lost. A "note" is accepted and ignored.
            value.Fail("the names of properties begin with \"_\"");
        }
    }
    return material;
}

MaterialPtr Material::Create(std::string_view shaderName) {
    const std::string name(shaderName);
    return std::make_shared<Material>(LastPart(name), Resources::Load<Shader>(name));
}

const MaterialPtr& Material::Default() { return World::Service<DefaultMaterial>().material; }

const std::string& Material::ShaderName() const { return _shader->name; }

void Material::SetShader(std::string_view shaderName) { _shader = Resources::Load<Shader>(std::string(shaderName)); }

// Gives null when neither the material nor its shader has the property.
const PropertyBlock::Value* Material::Lookup(std::string_view property) const {
    const Value* own = Find(property);
    return own ? own : _shader->defaults.Find(property);
}

}  // namespace glint
