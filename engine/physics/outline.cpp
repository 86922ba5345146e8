/*
 * Answers distance, sweep and overlap queries on circles, polygons and open chains. `Tidy` brings
 * an outline into the form that the queries count on: no repeated neighbours, polygons
 * counter-clockwise, and no points at all if it is degenerate. The queries divide by edge lengths
 * and read the first point, so an outline should be tidied first and, except for `Overlap`, not be
 * empty. Normals point away from the surface, and distances are negative inside.
 */
#include "engine/physics/outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glint {
namespace {

constexpr float SAME_POINT = 1e-4f;
constexpr float LEAST_AREA = 1e-6f;
/// Movement this close to the tangent counts as leaving, so that rounding cannot turn a slide into a hit.
constexpr float GRAZING = 1e-5f;
/// Faces and corners overlap by this much, so that nothing slips between them.
constexpr float SEAM = 1e-4f;

Vec2 UnitOr(Vec2 vector, Vec2 fallback) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : fallback;
}

// Outwards, for an edge of a counter-clockwise polygon.
Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 position) {
    const Vec2 edge = to - from;
    // The clamp keeps the result between the ends. An edge without length would divide zero by
    // zero.
    return from + edge * std::clamp(glm::dot(position - from, edge) / glm::dot(edge, edge), 0.f, 1.f);
}

bool Encloses(const Outline& outline, Vec2 position) {
    if (outline.kind != Outline::Kind::Polygon) return false;
    bool inside = false;
    for (int i = 0; i < outline.EdgeCount(); ++i) {
        const Vec2 a = outline.points[i], b = outline.EdgeEnd(i);
        // Counts the edges that a ray towards +x crosses; an odd count means inside. The strict
        // comparison on one end and not the other makes a corner at the ray's height count once,
        // not twice.
        if ((a.y > position.y) != (b.y > position.y) && (Cross(b - a, position - a) > 0) == (b.y > a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Segments along one line give only zeros here and do not count as crossing.
    return (Cross(b - a, c - a) > 0) != (Cross(b - a, d - a) > 0) &&
           (Cross(d - c, a - c) > 0) != (Cross(d - c, b - c) > 0);
}

/// A circle on its way, and the earliest stop found for it so far.
struct Sweep {
    Vec2 origin;
    float radius;
    // Of unit length, since travel along it is measured as distance.
    Vec2 direction;
    float reach;
    std::optional<SurfacePoint> stop;

    void Offer(const SurfacePoint& candidate) {
        // A first stop may lie exactly at `reach`; a later one must be strictly nearer, so on a
        // tie the earlier offer stays.
        if (stop ? candidate.distance < stop->distance : candidate.distance <= reach) stop = candidate;
    }

    std::optional<SurfacePoint> MeetDisc(Vec2 centre, float discRadius) const {
        const Vec2 offset = origin - centre;
        // The circle shrinks to a point and the disc grows by its radius. From (0,0) along (1,0)
        // with radius 1, a disc of radius 1 at (5,0) has a gap of 2, so the travel is 5 - 2 = 3.
        const float gap = radius + discRadius;
        const float approach = -glm::dot(offset, direction);
        const float miss = Cross(offset, direction);
        // The test on `miss` also keeps the square root below from a negative argument.
        if (approach <= GRAZING * gap || std::abs(miss) > gap) return std::nullopt;
        const float travel = std::max(0.f, approach - std::sqrt(gap * gap - miss * miss));
        // A circle of no radius that runs straight into a corner ends on the centre itself, where
        // only the fallback gives a normal.
        const Vec2 normal = UnitOr(offset + direction * travel, -direction);
        return SurfacePoint{centre + normal * discRadius, normal, travel};
    }

    void MeetFace(Vec2 from, Vec2 to, bool twoSided) {
        const float length = glm::length(to - from);
        const Vec2 along = (to - from) / length;
        Vec2 normal = RightOf(along);
        // An open chain has no inside, so its face turns towards the side from which the circle
        // comes.
        if (twoSided && glm::dot(origin - from, normal) < 0) normal = -normal;
        const float height = glm::dot(origin - from, normal);
        const float approach = -glm::dot(direction, normal);
        if (height < 0 || approach <= GRAZING) return;
        // At height 3 with radius 1, a head-on circle travels 2, and one with an approach of 0.5
        // travels 4. One that already touches stops at 0.
        const float travel = std::max(0.f, (height - radius) / approach);
        const float place = glm::dot(origin + direction * travel - from, along);
        // A touch beyond the face's ends is left to the corners.
        if (place >= -SEAM && place <= length + SEAM) Offer({from + along * place, normal, travel});
    }

    /// A corner answers only for the directions that neither of its faces covers.
    void MeetCorner(Vec2 before, Vec2 corner, Vec2 after) {
        const auto met = MeetDisc(corner, 0);
        if (met && glm::dot(met->normal, before - corner) <= 0 && glm::dot(met->normal, after - corner) <= 0) {
            Offer(*met);
        }
    }
};

}  // namespace

int Outline::EdgeCount() const {
    const int count = static_cast<int>(points.size());
    // A polygon has a closing edge: four points make four edges, but three in a chain. A lone
    // point has none.
    return kind == Kind::Polygon ? count : std::max(0, count - 1);
}

Rect Outline::Extent() const {
    Rect extent{points[0], points[0]};
    for (const Vec2& point : points) extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    return {extent.min - radius, extent.max + radius};
}

void Outline::Tidy() {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < SAME_POINT; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    bool hasExtent = kind == Kind::Circle ? radius > SAME_POINT : points.size() > 1;
    if (kind == Kind::Polygon && hasExtent) {
        // A closing corner that repeats the first would make an edge without length.
        if (same(points.front(), points.back())) points.pop_back();
        const float area = SignedArea(points);
        if (area < 0) std::ranges::reverse(points);
        // Also false when the area is not a number, or when fewer than three corners are left.
        hasExtent = std::abs(area) > LEAST_AREA;
    }
    const auto finite = [](Vec2 point) { return std::isfinite(point.x + point.y); };
    if (!hasExtent || !std::ranges::all_of(points, finite)) points.clear();
}

float SignedArea(const std::vector<Vec2>& polygon) {
    float twice = 0;
    // A fan of triangles from the first corner: for a unit square, 1 + 1, halved to 1. Notches
    // subtract themselves, as their triangles turn the other way.
    for (size_t i = 2; i < polygon.size(); ++i) twice += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return twice / 2;
}

SurfacePoint NearestSurfacePoint(const Outline& outline, Vec2 position) {
    if (outline.kind == Outline::Kind::Circle) {
        const Vec2 offset = position - outline.points[0];
        const Vec2 normal = UnitOr(offset, {0, 1});
        return {outline.points[0] + normal * outline.radius, normal, glm::length(offset) - outline.radius};
    }
    SurfacePoint nearest{.distance = std::numeric_limits<float>::max()};
    Vec2 nearestEdge{1, 0};
    for (int i = 0; i < outline.EdgeCount(); ++i) {
        const Vec2 point = NearestOnSegment(outline.points[i], outline.EdgeEnd(i), position);
        const float distance = glm::distance(point, position);
        if (distance >= nearest.distance) continue;
        nearest.point = point;
        nearest.distance = distance;
        nearestEdge = outline.EdgeEnd(i) - outline.points[i];
    }
    if (Encloses(outline, position)) nearest.distance = -nearest.distance;
    // Inside, the negative distance flips the offset outwards: at (0.9, 0.5) in a unit square,
    // (-0.1, 0) / -0.1 gives (1, 0). Close to the surface the offset is too short to trust, so the
    // edge gives the normal.
    nearest.normal = std::abs(nearest.distance) > SAME_POINT ? (position - nearest.point) / nearest.distance
                                                             : RightOf(glm::normalize(nearestEdge));
    return nearest;
}

std::optional<SurfacePoint> SweepCircle(const Outline& outline, Vec2 origin, float radius, Vec2 direction,
                                        float reach) {
    Sweep sweep{origin, radius, direction, reach, std::nullopt};
    const std::vector<Vec2>& points = outline.points;
    if (outline.kind == Outline::Kind::Circle) {
        if (const auto met = sweep.MeetDisc(points[0], outline.radius)) sweep.Offer(*met);
        return sweep.stop;
    }
    if (Encloses(outline, origin)) {
        const SurfacePoint exit = NearestSurfacePoint(outline, origin);
        // From inside, a circle heading deeper stops at once, while one on its way out passes
        // freely.
        if (glm::dot(direction, exit.normal) < -GRAZING) sweep.Offer({exit.point, exit.normal, 0});
        return sweep.stop;
    }
    const bool open = outline.kind == Outline::Kind::Chain;
    for (int i = 0; i < outline.EdgeCount(); ++i) sweep.MeetFace(points[i], outline.EdgeEnd(i), open);
    const size_t last = points.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // The end of a chain stands in as its own neighbour. The zero offset passes the corner's
        // test, so the end answers for more directions.
        const size_t before = i > 0 ? i - 1 : (open ? i : last);
        const size_t after = i < last ? i + 1 : (open ? i : 0);
        sweep.MeetCorner(points[before], points[i], points[after]);
    }
    return sweep.stop;
}

bool Overlap(const Outline& a, const Outline& b) {
    if (a.points.empty() || b.points.empty()) return false;
    // Strictly less, so shapes that merely touch do not overlap. The distance is negative inside,
    // so a circle wholly within a polygon counts too.
    if (a.kind == Outline::Kind::Circle) return NearestSurfacePoint(b, a.points[0]).distance < a.radius;
    if (b.kind == Outline::Kind::Circle) return Overlap(b, a);
    for (int i = 0; i < a.EdgeCount(); ++i) {
        for (int j = 0; j < b.EdgeCount(); ++j) {
            if (SegmentsCross(a.points[i], a.EdgeEnd(i), b.points[j], b.EdgeEnd(j))) return true;
        }
    }
    // With no edges crossing, one shape lies wholly inside the other or apart from it, so a single
    // point of each decides. Chains enclose nothing.
    return Encloses(a, b.points[0]) || Encloses(b, a.points[0]);
}

}  // namespace glint
