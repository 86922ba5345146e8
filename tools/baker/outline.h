/// Straight cuts that fit a picture's outline tighter than the rectangle around everything it holds, so that its
/// transparent corners need not be drawn.
#pragma once

#include <array>
#include <vector>

#include "engine/render/bitmap.h"

namespace glint::baker {

/// Keeps the side where `a * x + b * y <= c`, for a point in the picture's pixels from its bottom left.
using Cut = std::array<float, 3>;

/// Cuts across the rectangle that a sprite of the picture draws (what holds anything, with the sprite's room for
/// filtering), each leaving out as much of what is left as it can. They leave out nothing that filtering could read
/// from a pixel that is not fully transparent, at any mip level of an atlas page whose pictures start at whole cells,
/// with their edges repeated beyond them. None where that spares next to nothing.
std::vector<Cut> FitCuts(const Bitmap& pixels, PixelRect visible);

}  // namespace glint::baker
