/*
 * Evaluates and measures one cubic section. Positions go through `SceneCoeffs`, which applies the
 * owning spline's whole transform to the control points, while directions are worked out locally
 * and then only turned. The normals and the curvature are built on the two derivatives. Equality
 * and the hash both read `length`, so their results change once `CalculateLength` has run.
 */
#include "flight/curves/bezier_curve.h"

#include "engine/scene/data.h"
#include "flight/curves/spline_utils.h"

namespace glint {

BezierCurve BezierCurve::FromData(const Data& data) {
    if (data.Size() != 4) data.Fail("expected four control points");
    const auto point = [&](int index) { return Vec2(data[index][0].Float(), data[index][1].Float()); };
    return {nullptr, point(0), point(1), point(2), point(3)};
}

BezierCurve BezierCurve::GetParabola(Vec2 origin, Vec2 destination, float originVerticalForce,
                                     float destinationVerticalForce) {
    // The forces move the inner control points and are not the height reached: from (0, 0) to (4,
    // 0) with 2 and 2, the arc peaks at 1.5.
    return {nullptr, origin, origin + Vec2(0, originVerticalForce), destination + Vec2(0, destinationVerticalForce),
            destination};
}

CubicCoeffs BezierCurve::SceneCoeffs() const {
    const SplineBase* owner = spline.Get();
    if (!owner) return SplineUtils::BidimensionalCubicCoeffs(p0, p1, p2, p3);
    return SplineUtils::BidimensionalCubicCoeffs(owner->ScenePoint(p0), owner->ScenePoint(p1), owner->ScenePoint(p2),
                                                 owner->ScenePoint(p3));
}

Vec2 BezierCurve::GetPoint(float t) const { return SplineUtils::ParamToCartesian(SceneCoeffs(), t); }

Vec2 BezierCurve::Turned(Vec2 local) const {
    return spline ? Vec2(spline->Object()->Rotation() * Vec3(local, 0)) : local;
}

Vec2 BezierCurve::GetTangentVectorAt(float t) const {
    const float s = 1 - t;
    return Turned(3.f * (s * s * (p1 - p0) + 2 * s * t * (p2 - p1) + t * t * (p3 - p2)));
}

Vec2 BezierCurve::GetSecondDerivativeAt(float t) const {
    return Turned(6.f * ((1 - t) * ((p2 - p1) - (p1 - p0)) + t * ((p3 - p2) - (p2 - p1))));
}

Vec2 BezierCurve::GetNormalVectorAt(float t) const {
    const Vec2 tangent = GetTangentVectorAt(t);
    return Normalized(Vec2(-tangent.y, tangent.x));
}

Vec2 BezierCurve::GetConcaveNormalAt(float t) const {
    const Vec2 normal = GetNormalVectorAt(t);
    // The dot product is negative when the curve bends away from the normal, which turns it round;
    // normalising then removes the product's size.
    return Normalized(normal * glm::dot(normal, GetSecondDerivativeAt(t)));
}

float BezierCurve::GetCurvatureAt(float t) const {
    const Vec2 tangent = GetTangentVectorAt(t);
    const float speed = glm::length(tangent);
    return std::abs(Cross(tangent, GetSecondDerivativeAt(t))) / (speed * speed * speed);
}

double BezierCurve::CalculateLength() {
    // Measured from the section's own start: far from the origin, chords this short would be mostly rounding.
    CubicCoeffs coeffs = SceneCoeffs();
    coeffs[3] = {};
    length = 0;
    Vec2 previous;
    // Sums about ten thousand chords whatever the section's size, so it is too slow to call for
    // each lookup.
    for (float t = calculationStep; t < 1; t += calculationStep) {
        const Vec2 point = SplineUtils::ParamToCartesian(coeffs, t);
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

bool BezierCurve::Equals(const BezierCurve& other) const {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    // Points may differ by a little rounding, but the lengths must match exactly.
    return spline == other.spline && length == other.length && same(p0, other.p0) && same(p1, other.p1) &&
           same(p2, other.p2) && same(p3, other.p3);
}

int BezierCurve::GetHashCode() const {
    const float sum = 17 * static_cast<float>(length) + 13 * p0.x + 5 * p0.y + 11 * p1.x + 3 * p1.y + 2 * p2.x +
                      19 * p2.y + 23 * p3.x + p3.y;
    // Seven bits are kept and moved to the top of the integer: 130.2 becomes 131, then 3, then 3
    // << 25. A sum that is not finite has no int value, hence the 0.
    return std::isfinite(sum) ? static_cast<int>(std::fmod(std::ceil(sum), 128.f)) << 25 : 0;
}

}  // namespace glint
