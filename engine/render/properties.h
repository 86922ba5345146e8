/// Named values for shaders. Materials, single renderers and the whole world each have a set.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/assets.h"

namespace glint {

/// A shader takes each value from the renderer's block, else the material, else the globals, else its own default.
class PropertyBlock {
public:
    /// Numbers, vectors and colours are all kept as four floats.
    using Value = std::variant<Vec4, Mat4, TexturePtr>;

    /// Seen by every shader.
    static PropertyBlock& Globals();

    virtual ~PropertyBlock() = default;

    void SetFloat(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }
    /// Offset and scale reach the shader as `vec4 <name>_ST`: scale in xy, offset in zw.
    void SetTextureOffset(std::string_view name, Vec2 offset);
    void SetTextureScale(std::string_view name, Vec2 scale);
    void Set(std::string_view name, Value value);

    /// An unknown name reads as zero, white, none, or a scale of one.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
    Color GetColor(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;
    Vec2 GetTextureOffset(std::string_view name) const;
    Vec2 GetTextureScale(std::string_view name) const;

    bool Has(std::string_view name) const { return Lookup(name) != nullptr; }
    /// Only what was set on this very block.
    const Value* Find(std::string_view name) const;
    bool IsEmpty() const { return _values.empty(); }
    void Clear() { _values.clear(); }
    bool operator==(const PropertyBlock& other) const { return _values == other._values; }

protected:
    /// What the getters read.
    virtual const Value* Lookup(std::string_view name) const { return Find(name); }

private:
    std::vector<std::pair<std::string, Value>> _values;
};

}  // namespace glint
