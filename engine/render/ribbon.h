/// A strip along a path that always faces the camera: the shape of lines and trails.
#pragma once

#include "engine/render/draw_queue.h"

namespace glint {

struct RibbonPoint {
    Vec3 position;  ///< In the world.
    float width;
    Color color;
    float u;  ///< The texture coordinate along the strip; v runs across it.
};

/// The length of the path up to each of its points.
std::vector<float> DistancesAlong(std::span<const Vec3> path);

/// Gentle corners are mitred. At sharp ones each side keeps its own square end, so that no spike shoots out.
void AddRibbon(DrawQueue& queue, const Brush& brush, std::span<const RibbonPoint> points);

}  // namespace glint
