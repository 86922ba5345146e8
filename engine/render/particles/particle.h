/// One living particle, and the ranges that its values are drawn from.
#pragma once

#include "engine/math/math.h"

namespace glint {

class Data;

/// One value, or two to draw between.
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}
    static FloatRange FromData(const Data& data);

    float min;
    float max;
};

/// Vectors are in the system's space, local or world.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color startColor;
    float size = 0;
    float rotation = 0;  ///< At birth, in degrees.
    float age = 0;
    float lifetime = 0;

    Vec3 acceleration{0};
    Vec3 drift{0};
    Vec3 origin{0};  ///< Where the emitter was.
    float spin = 0;
    float tumble = 0;
    float sway = 0;
    float phase = 0;  ///< 0 to 1, so that neighbours do not sway and tumble in step.
    int sprite = 0;

    /// The age for which `position` and `velocity` hold.
    float movedAge = 0;

    /// Brings position and velocity up to `age`, in closed form. So a step may be any length, and a particle that
    /// nobody looks at need never be moved.
    void CatchUp(float drag);
};

}  // namespace glint
