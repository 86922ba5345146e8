/// Linear remapping from one interval to another. The source interval must not be empty.
#pragma once

#include <algorithm>
#include <glm/vec3.hpp>

namespace glint::MathUtils {

constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

/// The target's ends may come in either order.
constexpr float RemapClamped(float value, float from1, float to1, float from2, float to2) {
    return std::clamp(Remap(value, from1, to1, from2, to2), std::min(from2, to2), std::max(from2, to2));
}

inline glm::vec3 RemapVector(glm::vec3 value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

inline glm::vec3 RemapVector(glm::vec3 value, glm::vec3 from1, glm::vec3 to1, glm::vec3 from2, glm::vec3 to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace glint::MathUtils
