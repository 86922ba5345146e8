// Where straight lines meet the curves.
#include "flight/curves/spline_utils.h"

namespace glint::SplineUtils {
namespace {

using Roots = std::array<float, 3>;

constexpr float NO_ROOT = -1;
/// Beside the other coefficients, a leading one this small is only rounding.
constexpr double NEGLIGIBLE = 1e-5;

// Tries the cases from the simplest up: constant, line, parabola. For 1, -3, 2 the discriminant is
// 1, which gives (1 + 3) / 2 = 2 and (-1 + 3) / 2 = 1.
Roots QuadraticRoots(double a, double b, double c) {
    if (a == 0 && b == 0) return {NAN, NAN, NAN};
    // A tiny `a` would be a divisor below and blow its rounding error up into a false root, so the
    // curve counts as a line here. With `b` at 0 the test fails for any `a` but 0, so the division
    // by `b` is sound.
    if (std::abs(a) <= NEGLIGIBLE * std::abs(b)) return {static_cast<float>(-c / b), NO_ROOT, NO_ROOT};
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return {NO_ROOT, NO_ROOT, NO_ROOT};
    const double root = std::sqrt(discriminant);
    return {static_cast<float>((root - b) / (2 * a)), static_cast<float>((-root - b) / (2 * a)), NO_ROOT};
}

CubicCoeffs LocalCoeffs(const BezierCurve& curve) {
    return BidimensionalCubicCoeffs(curve.p0, curve.p1, curve.p2, curve.p3);
}

// Looks first among the crossings on the section itself, and only if there are none among those on
// its extension. The result always names this curve. When nothing is found, the parameter stays at
// -1 and the point at `NOWHERE`.
IntersectionData NearestCrossing(const BezierCurve& curve, Vec2 point, Vec2 direction) {
    const std::array<Vec3, 3> crossings = GetAllIntersectionsWithLine(curve, point, direction);
    IntersectionData best{.curve = &curve};
    float bestDistance = INFINITY;
    for (const bool onSectionOnly : {true, false}) {
        for (const Vec3& crossing : crossings) {
            if (onSectionOnly && !(crossing.z >= 0 && crossing.z <= 1)) continue;
            const float distance = glm::distance(Vec2(crossing), point);
            // Negated so that a NaN distance is passed over too; as a plain `>=` it would get
            // through and become the best.
            if (!(distance < bestDistance)) continue;
            bestDistance = distance;
            best = {crossing.z, crossing, &curve};
        }
        if (bestDistance < INFINITY) break;
    }
    return best;
}

}  // namespace

// A quarter turn about the axis that the two planes share. For XZ, (1, 2, 3) becomes (1, -3, 2),
// and the inverse takes that back to (1, 2, 3).
Vec3 ToPlane(const Vec3& v, SplineBase::Plane plane, bool inverse) {
    switch (plane) {
        case SplineBase::Plane::XZ: return inverse ? Vec3(v.x, v.z, -v.y) : Vec3(v.x, -v.z, v.y);
        case SplineBase::Plane::YZ: return inverse ? Vec3(v.z, v.y, -v.x) : Vec3(-v.z, v.y, v.x);
        default: return v;
    }
}

// Divides by the leading coefficient and shifts x by b / 3, which leaves t³ + p t + q. The sign of
// the discriminant then decides between one real root, by cube roots, and three, by angles. For 1,
// -6, 11, -6: p = -1, q = 0, the discriminant is -1/27, `along` and `across` are both 0.5, and the
// roots come out as 3, 1 and 2.
Roots CubicRoots(const std::array<float, 4>& k) {
    // Straight sections and symmetric arcs have no cubic term across some lines.
    if (std::abs(k[0]) <= NEGLIGIBLE * std::max(std::abs(k[1]), std::abs(k[2]))) {
        return QuadraticRoots(k[1], k[2], k[3]);
    }
    const double b = double{k[1]} / k[0], c = double{k[2]} / k[0], d = double{k[3]} / k[0];
    const double p = (3 * c - b * b) / 3, q = (2 * b * b * b - 9 * b * c + 27 * d) / 27;
    const double discriminant = q * q / 4 + p * p * p / 27;
    // Undoes the shift; each root of the shortened cubic must pass through here.
    const auto root = [b](double depressed) { return static_cast<float>(depressed - b / 3); };

    if (discriminant > 0) {
        const double spread = std::sqrt(discriminant);
        return {root(std::cbrt(-q / 2 + spread) + std::cbrt(-q / 2 - spread)), NO_ROOT, NO_ROOT};
    }
    // Equals the root of -p³ / 27. It is 0 only when p and q both vanish, so the three roots
    // coincide, and the division by `r` below has to be avoided.
    const double r = std::sqrt(q * q / 4 - discriminant);
    if (r == 0) return {root(0), root(0), root(0)};
    // Rounding can push the ratio just past 1 or -1, where the arc cosine would be NaN.
    const double theta = std::acos(std::clamp(-q / (2 * r), -1.0, 1.0)) / 3;
    const double along = std::cbrt(r) * std::cos(theta), across = std::cbrt(r) * std::sqrt(3.0) * std::sin(theta);
    return {root(2 * along), root(-along - across), root(-along + across)};
}

// A point lies on the line when its offset from `origin` has no cross product with the direction.
// Crossing each coefficient of the curve with the direction therefore gives a cubic in the
// parameter whose roots are the crossings. The length of `direction` doesn't matter, as it scales
// all four coefficients alike.
std::array<Vec3, 3> GetAllIntersectionsWithLine(const BezierCurve& curve, Vec2 point, Vec2 direction) {
    const SplineBase& spline = *curve.spline;
    // The coefficients are in the space of the spline's object, so the line is brought there, and
    // the points found go back through `ScenePoint`.
    const Vec2 origin = spline.Object()->ToLocal({point, 0});
    const Vec2 along = glm::inverse(spline.Object()->Rotation()) * Vec3(direction, 0);
    const CubicCoeffs c = LocalCoeffs(curve);
    const Roots roots =
        CubicRoots({Cross(c[0], along), Cross(c[1], along), Cross(c[2], along), Cross(c[3] - origin, along)});

    std::array<Vec3, 3> crossings;
    std::ranges::transform(roots, crossings.begin(),
                           [&](float t) { return Vec3(spline.ScenePoint(ParamToCartesian(c, t)), t); });
    return crossings;
}

// Walks section by section towards the side on which the crossing lies: a parameter of 1.3 on
// section 2 leads to section 3. If that one answers -0.2, the way back to 2 is barred and its own
// result stands. Barring the source keeps the walk going one way, so it ends at the latest with
// the first or last section.
IntersectionData IntersectionWithLine(const BezierCurve& curve, Vec2 point, Vec2 direction, int sourceIndex) {
    const IntersectionData crossing = NearestCrossing(curve, point, direction);
    if (crossing.parameter >= 0 && crossing.parameter <= 1) return crossing;

    const std::vector<BezierCurve>& sections = curve.spline->bezierCurves;
    const int index = curve.spline->IndexOf(curve);
    const int neighbour = crossing.parameter < 0 ? index - 1 : index + 1;
    if (neighbour < 0 || neighbour >= std::ssize(sections) || neighbour == sourceIndex) return crossing;
    return IntersectionWithLine(sections[neighbour], point, direction, index);
}

// Moves the point to the origin, so that the roots for x and for y are the parameters at which the
// curve shares that coordinate. The true parameter is in both lists, hence the closest pair wins.
// Of 0.5 for x and 0.9 or 0.502 for y, it returns 0.501.
float GetParameterFromPoint(const BezierCurve& curve, const Vec3& point) {
    CubicCoeffs c = LocalCoeffs(curve);
    c[3] -= Vec2(curve.spline->Object()->ToLocal(ToPlane(point, curve.spline->plane, true)));
    const Roots ofX = CubicRoots({c[0].x, c[1].x, c[2].x, c[3].x}), ofY = CubicRoots({c[0].y, c[1].y, c[2].y, c[3].y});

    float best = FLT_MAX, leastSpread = FLT_MAX;
    for (const float x : ofX) {
        for (const float y : ofY) {
            // Without the test on the sum, two missing roots of -1 would match perfectly and win.
            // NaN fails it as well.
            if (!(x + y > 0 && std::abs(x - y) < leastSpread)) continue;
            leastSpread = std::abs(x - y);
            best = (x + y) / 2;
        }
    }
    return best;
}

}  // namespace glint::SplineUtils
