/// The 32 object layers, named in the "layers" record of data/Project.json.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace glint {

class Data;

class Layers {
public:
    /// Throws `DataError` for an unknown name.
    static int Named(std::string_view name);
    /// A layer's name or number.
    static int FromData(const Data& data);
};

/// A set of layers. In a file it is a list of names or numbers, or "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask FromData(const Data& data);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask With(int layer) const { return {bits | 1u << layer}; }
    constexpr LayerMask Without(int layer) const { return {bits & ~(1u << layer)}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// data/Project.json: the layers, the scenes by build index and the settings of the engine's modules.
const Data& ProjectSettings();

}  // namespace glint
