/// Cuts any simple polygon into the small convex pieces that the solver can handle.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace glint {

/// The polygon and its pieces are counter-clockwise. Slivers, and the knots of a self-crossing outline, are left out.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> polygon, size_t maxCorners);

}  // namespace glint
