/// A level file's local coordinates: where a group or row stands, and how it is turned, scaled and mirrored.
#pragma once

#include "engine/math/math.h"

namespace glint::levels {

/// A point is mirrored in x, scaled, turned and then moved.
struct Frame {
    Vec2 origin;
    float angle = 0;
    float scale = 1;
    bool mirrored = false;

    /// -1 where mirroring has made anticlockwise clockwise.
    float Handedness() const { return mirrored ? -1.f : 1.f; }
    Vec2 Vector(Vec2 local) const { return Rotated(Vec2(local.x * Handedness(), local.y) * scale, angle); }
    Vec2 Point(Vec2 local) const { return origin + Vector(local); }

    Frame MovedTo(Vec2 local) const { return {Point(local), angle, scale, mirrored}; }
    Frame Turned(float degrees) const { return {origin, angle + degrees * Handedness(), scale, mirrored}; }
    Frame Scaled(float factor) const { return {origin, angle, scale * factor, mirrored}; }
    Frame MirroredInX() const { return {origin, angle, scale, !mirrored}; }
    Frame MirroredInY() const { return MirroredInX().Turned(180); }
};

}  // namespace glint::levels
