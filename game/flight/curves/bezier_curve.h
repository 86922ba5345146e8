/// One cubic Bezier section: a link of a spline, or a free curve that an effect flies along.
#pragma once

#include <array>

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace glint {

class Data;
class SplineBase;

/// The coefficients of t³, t², t and 1.
using CubicCoeffs = std::array<Vec2, 4>;

/// Control points are local to the spline, or in the scene for a free curve. All results are in the scene.
class BezierCurve {
public:
    static constexpr float calculationStep = 0.0001f;

    Ref<SplineBase> spline;
    Vec2 p0, p1, p2, p3;
    /// As `CalculateLength` last found it.
    double length = 0;

    BezierCurve() = default;
    BezierCurve(Ref<SplineBase> spline, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3)
        : spline(spline), p0(p0), p1(p1), p2(p2), p3(p3) {}
    /// In a file: its four control points.
    static BezierCurve FromData(const Data& data);
    /// A jump arc that leaves and lands vertically.
    static BezierCurve GetParabola(Vec2 origin, Vec2 destination, float originVerticalForce,
                                   float destinationVerticalForce);

    /// A parameter outside 0 to 1 extrapolates.
    Vec2 GetPoint(float t) const;
    /// For evaluating many points.
    CubicCoeffs SceneCoeffs() const;

    /// Directions follow the spline's rotation, but not its scale.
    Vec2 GetTangentVectorAt(float t) const;
    Vec2 GetSecondDerivativeAt(float t) const;
    /// The unit vector to the left of the tangent.
    Vec2 GetNormalVectorAt(float t) const;
    /// The unit vector towards the centre of curvature; zero where the section is straight.
    Vec2 GetConcaveNormalAt(float t) const;
    /// Unsigned, and not defined where the tangent vanishes.
    float GetCurvatureAt(float t) const;

    double CalculateLength();

    bool Equals(const BezierCurve& other) const;
    bool operator==(const BezierCurve& other) const { return Equals(other); }
    int GetHashCode() const;

private:
    Vec2 Turned(Vec2 local) const;
};

}  // namespace glint
