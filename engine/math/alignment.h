/// The nine places in a box.
#pragma once

#include "engine/math/math.h"

namespace glint {

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// As a fraction of the box, from its bottom left.
inline Vec2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace glint
