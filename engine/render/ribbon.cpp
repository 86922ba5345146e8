/*
 * Builds a camera-facing strip out of quads, one for each segment of the path that the camera can
 * see at some length. `AddRibbon` first finds every segment's sideways direction, then bends it
 * towards the neighbours' at both ends, and hands all the quads to the queue in one call.
 */
#include "engine/render/ribbon.h"

namespace glint {
namespace {

constexpr float SHORTEST_SEGMENT = 1e-5f;
constexpr float COSINE_OF_SHARPEST_MITRE = 0.5f;

struct Segment {
    const RibbonPoint *from, *to;
    Vec3 side;  ///< Of unit length, across the strip.
};

/// Leaves out those that the camera sees as a point, since they have no side.
std::vector<Segment> VisibleSegments(const View& view, std::span<const RibbonPoint> points) {
    // Needs at least one point, which `AddRibbon` ensures.
    std::vector<Segment> segments;
    const RibbonPoint* from = &points.front();
    for (const RibbonPoint& to : points.subspan(1)) {
        const Vec3 side = glm::cross(view.Towards(from->position), to.position - from->position);
        // Also catches coinciding points, whose zero vector could not be normalised. `from` stays
        // where it was, so the next segment starts at the last kept point and leaves no gap.
        if (glm::length(side) < SHORTEST_SEGMENT) continue;
        segments.push_back({from, &to, glm::normalize(side)});
        from = &to;
    }
    return segments;
}

// Dividing by 1 + cosine lengthens the joint so that the strip keeps its width round the corner:
// at a cosine of 0.5 the result is 1.15 long. Both segments get the same sum, so their corners
// meet.
Vec3 Mitre(Vec3 side, Vec3 neighbour) {
    const float cosine = glm::dot(side, neighbour);
    return cosine < COSINE_OF_SHARPEST_MITRE ? side : (side + neighbour) / (1 + cosine);
}

Vertex Edge(const RibbonPoint& point, Vec3 side, float v) {
    const Vec2 uv(point.u, v);
    return {point.position + side * point.width * (v - 0.5f), uv, point.color, uv};
}

}  // namespace

std::vector<float> DistancesAlong(std::span<const Vec3> path) {
    std::vector<float> distances(path.size());
    // Points at (0, 0), (3, 4) and (3, 10) give 0, 5 and 11.
    for (std::size_t i = 1; i < path.size(); ++i) distances[i] = distances[i - 1] + glm::distance(path[i - 1], path[i]);
    return distances;
}

void AddRibbon(DrawQueue& queue, const Brush& brush, std::span<const RibbonPoint> points) {
    if (points.size() < 2) return;
    const std::vector<Segment> segments = VisibleSegments(queue.GetView(), points);
    std::vector<Vertex> quads;
    quads.reserve(segments.size() * 4);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto& [from, to, side] = segments[i];
        const Vec3 start = i > 0 ? Mitre(side, segments[i - 1].side) : side;
        const Vec3 end = i + 1 < segments.size() ? Mitre(side, segments[i + 1].side) : side;
        quads.insert(quads.end(), {Edge(*from, start, 0), Edge(*to, end, 0), Edge(*to, end, 1), Edge(*from, start, 1)});
    }
    queue.AddQuads(brush, quads);
}

}  // namespace glint
