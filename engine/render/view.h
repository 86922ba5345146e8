/// The point of view from which a picture is being drawn.
#pragma once

#include "engine/math/math.h"

namespace glint {

class Camera;

struct View {
    /// None in the overlay pass, which follows all cameras and whose world is the screen in pixels, y up.
    const Camera* camera = nullptr;
    Mat4 worldToView{1};
    Mat4 worldToClip{1};
    Vec3 position{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    Vec2 pixelSize{1};
    bool orthographic = true;

    /// How far in front of the camera a point lies.
    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
    /// The length in the world that covers one pixel at that point.
    float UnitsPerPixel(Vec3 point) const;
    /// The direction in which the camera sees that point.
    Vec3 Towards(Vec3 point) const { return orthographic ? forward : glm::normalize(point - position); }
};

}  // namespace glint
