/*
 * Builds solver fixtures from an outline given in the body's own frame: one for a circle, one per
 * convex piece of a polygon, one per edge of a chain. All fixtures of an outline carry the same
 * user data.
 */
#include "engine/physics/fixtures.h"

#include <box2d/box2d.h>

#include "engine/physics/collider_index.h"
#include "engine/physics/convex_pieces.h"
#include "engine/physics/solver_body.h"

namespace glint {
namespace {

constexpr float ROUNDING = 1e-4f;

/// Filled in by hand, because `b2PolygonShape::Set` aborts on a piece that is smaller than its tolerances.
b2PolygonShape ConvexShape(const std::vector<Vec2>& corners) {
    b2PolygonShape shape;
    // The shape's arrays have a fixed size, so a piece may have at most `b2_maxPolygonVertices`
    // corners, the limit passed to `ConvexPieces`.
    shape.m_count = static_cast<int>(corners.size());
    for (int i = 0; i < shape.m_count; ++i) {
        const Vec2 along = glm::normalize(corners[(i + 1) % shape.m_count] - corners[i]);
        shape.m_vertices[i] = ToSolver(corners[i]);
        // The right-hand side of a counter-clockwise edge faces outwards: an edge along (1,0) gets
        // (0,-1).
        shape.m_normals[i] = {along.y, -along.x};
        shape.m_centroid += ToSolver(corners[i] / static_cast<float>(shape.m_count));
    }
    return shape;
}

}  // namespace

Outline RelativeTo(const Pose& pose, Outline outline) {
    const b2Transform frame(ToSolver(pose.position), b2Rot(pose.radians));
    // The inverse transform: with the pose at (2,0) turned by 90 degrees, the point (2,1) becomes
    // (1,0).
    for (Vec2& point : outline.points) point = FromSolver(b2MulT(frame, ToSolver(point)));
    return outline;
}

bool SameShape(const Outline& a, const Outline& b) {
    // Points are compared in order, so the same polygon listed from another corner counts as
    // different.
    return std::abs(a.radius - b.radius) < ROUNDING &&
           std::ranges::equal(a.points, b.points, [](Vec2 p, Vec2 q) { return glm::distance(p, q) < ROUNDING; });
}

std::vector<b2Fixture*> CreateFixtures(b2Body& body, const Outline& outline, std::uintptr_t userData) {
    std::vector<b2Fixture*> fixtures;
    const auto add = [&](const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.userData.pointer = userData;
        // The body clones the shape and owns the fixture, so the shape may be a local or a
        // temporary.
        fixtures.push_back(body.CreateFixture(&definition));
    };
    // An outline that `Tidy` has emptied gets no fixtures, and `points[0]` below needs at least
    // one point.
    if (outline.points.empty()) return fixtures;
    switch (outline.kind) {
        case Outline::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = ToSolver(outline.points[0]);
            circle.m_radius = outline.radius;
            add(circle);
            break;
        }
        case Outline::Kind::Polygon:
            for (const auto& piece : ConvexPieces(outline.points, b2_maxPolygonVertices)) add(ConvexShape(piece));
            break;
        case Outline::Kind::Chain:
            for (int i = 0; i < outline.EdgeCount(); ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided(ToSolver(outline.points[i]), ToSolver(outline.EdgeEnd(i)));
                add(edge);
            }
            break;
    }
    return fixtures;
}

}  // namespace glint
