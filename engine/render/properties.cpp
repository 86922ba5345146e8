/*
 * Stores named shader values in a plain list and reads them back by type. Setters write to this
 * block's own list, while getters go through the virtual Lookup, so a derived block can widen
 * where values are found. A texture's scale and offset share one entry.
 */
#include "engine/render/properties.h"

#include "engine/scene/world.h"

namespace glint {
namespace {

const Vec4 UNTRANSFORMED(1, 1, 0, 0);

struct GlobalProperties {
    PropertyBlock block;
};

std::string TransformOf(std::string_view texture) { return std::string(texture) + "_ST"; }

}  // namespace

PropertyBlock& PropertyBlock::Globals() { return World::Service<GlobalProperties>().block; }

void PropertyBlock::Set(std::string_view name, Value value) {
    // Replacing in place keeps each name unique, so Find can stop at the first match.
    for (auto& [known, stored] : _values) {
        if (known != name) continue;
        stored = std::move(value);
        return;
    }
    _values.emplace_back(name, std::move(value));
}

const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
    for (const auto& [known, stored] : _values) {
        if (known == name) return &stored;
    }
    return nullptr;
}

Vec4 PropertyBlock::GetVector(std::string_view name, Vec4 fallback) const {
    // `get_if` gives null both for a null pointer and for another type, so either case ends in the
    // fallback.
    const Vec4* value = std::get_if<Vec4>(Lookup(name));
    return value ? *value : fallback;
}

Color PropertyBlock::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name, Vec4(1));
    return {value.x, value.y, value.z, value.w};
}

TexturePtr PropertyBlock::GetTexture(std::string_view name) const {
    const TexturePtr* value = std::get_if<TexturePtr>(Lookup(name));
    return value ? *value : nullptr;
}

void PropertyBlock::SetTextureOffset(std::string_view name, Vec2 offset) {
    // Keeps the half that is not being set: an offset of (0.5, 0) on an untouched texture stores
    // (1, 1, 0.5, 0).
    SetVector(TransformOf(name), Vec4(GetTextureScale(name), offset));
}

void PropertyBlock::SetTextureScale(std::string_view name, Vec2 scale) {
    SetVector(TransformOf(name), Vec4(scale, GetTextureOffset(name)));
}

Vec2 PropertyBlock::GetTextureOffset(std::string_view name) const {
    const Vec4 transform = GetVector(TransformOf(name), UNTRANSFORMED);
    return {transform.z, transform.w};
}

Vec2 PropertyBlock::GetTextureScale(std::string_view name) const { return GetVector(TransformOf(name), UNTRANSFORMED); }

}  // namespace glint
