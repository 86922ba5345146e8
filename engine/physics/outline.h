/// The exact shape of a collider, and the closed-form questions that can be asked of it.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace glint {

struct Outline {
    enum class Kind {
        Circle,   ///< One point, the centre, and a radius.
        Polygon,  ///< Filled and counter-clockwise; it may be concave.
        Chain,    ///< An open line, solid from both sides.
    };

    Kind kind = Kind::Circle;
    std::vector<Vec2> points;
    float radius = 0;

    int EdgeCount() const;
    Vec2 EdgeEnd(int edge) const { return points[edge + 1 == static_cast<int>(points.size()) ? 0 : edge + 1]; }

    /// Needs at least one point.
    Rect Extent() const;

    /// Drops repeated points and winds a polygon counter-clockwise. A shape without extent is left with no points.
    void Tidy();
};

struct SurfacePoint {
    Vec2 point{0};
    Vec2 normal{0, 1};  ///< Outward.
    float distance = 0;
};

/// The point of the surface nearest to `position`; its distance is negative from inside. Needs at least one point.
SurfacePoint NearestSurfacePoint(const Outline& outline, Vec2 position);

/// Where a circle moving along a unit `direction` first presses on the surface, and how far it has travelled by then.
/// A circle that already touches or overlaps is stopped at distance 0 if it moves inward and not at all if it leaves.
std::optional<SurfacePoint> SweepCircle(const Outline& outline, Vec2 origin, float radius, Vec2 direction, float reach);

bool Overlap(const Outline& a, const Outline& b);

/// Positive for a counter-clockwise polygon.
float SignedArea(const std::vector<Vec2>& polygon);

}  // namespace glint
