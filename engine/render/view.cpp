/*
 * Finds the world length of one pixel from the vertical scale of the clip matrix.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_access.hpp>

namespace glint {

float View::UnitsPerPixel(Vec3 point) const {
    const float clipPerUnit = glm::length(Vec3(glm::row(worldToClip, 1)));
    // Clip space is 2 high; in a perspective view the length grows with depth.
    return 2 * (orthographic ? 1 : DepthOf(point)) / (clipPerUnit * pixelSize.y);
}

}  // namespace glint
