/*
 * Turns each shape's local points into a world outline and passes on to the physics world when a
 * collider comes, goes or changes. `Trace` has the subclass fill in the shape through
 * `TraceLocal`, then applies offset, transform and scale. `_placed` links a switched-on collider
 * to its record in the index; without it `Invalidate` does nothing.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/physics/physics_world.h"
#include "engine/scene/type_builder.h"

namespace glint {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("trigger", &Collider::_trigger)
        .Field("offset", &Collider::_offset)
        .Field("material", &Collider::material);
}

void Collider::OnEnable() { _placed = &PhysicsWorld::Get().colliders.Add(*this); }

void Collider::OnDisable() {
    // The pointer is cleared before the removal, so a repeated call finds nothing to remove.
    if (_placed) PhysicsWorld::Get().Remove(*std::exchange(_placed, nullptr));
}

void Collider::Invalidate() {
    if (_placed) PhysicsWorld::Get().colliders.Invalidate(*_placed);
}

void Collider::Trace(Outline& outline) const {
    // An outline may be reused and only the circle sets a radius, so an old one must not linger.
    outline.radius = 0;
    TraceLocal(outline);
    const Mat4& toWorld = Object()->LocalToWorld();
    // The offset is added before the transform, so it turns and scales too: (1, 0) under a scale
    // of 2 lies 2 units out.
    for (Vec2& point : outline.points) point = Vec2(toWorld * Vec4(point + _offset, 0, 1));
    // The lengths of the first two columns are the x and y scales: a radius of 0.5 under scales 2
    // and 3 becomes 1.5.
    outline.radius *= std::max(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])));
    outline.Tidy();
}

Bounds Collider::WorldBounds() const {
    Outline outline;
    Trace(outline);
    const Vec3 position = Object()->Position();
    if (outline.points.empty()) return {position, position};
    const Rect extent = outline.Extent();
    return {Vec3(extent.min, position.z), Vec3(extent.max, position.z)};
}

void CircleCollider::Describe(TypeBuilder<CircleCollider>& type) {
    type.Extends<Collider>().Field("radius", &CircleCollider::_radius);
}

void CircleCollider::TraceLocal(Outline& outline) const {
    outline.kind = Outline::Kind::Circle;
    outline.points.assign(1, Vec2(0));
    outline.radius = _radius;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Extends<Collider>().Field("size", &BoxCollider::_size);
}

void BoxCollider::TraceLocal(Outline& outline) const {
    const Vec2 half = _size / 2.f;
    outline.kind = Outline::Kind::Polygon;
    // Counter-clockwise from the lower left for a positive size: (2, 1) starts at (-1, -0.5).
    outline.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& type) {
    type.Extends<Collider>().Field("points", &PolygonCollider::_points);
}

void PolygonCollider::TraceLocal(Outline& outline) const {
    outline.kind = Outline::Kind::Polygon;
    outline.points = _points;
}

void EdgeCollider::Describe(TypeBuilder<EdgeCollider>& type) {
    type.Extends<Collider>().Field("points", &EdgeCollider::_points);
}

void EdgeCollider::TraceLocal(Outline& outline) const {
    outline.kind = Outline::Kind::Chain;
    outline.points = _points;
}

GLINT_COMPONENT(CircleCollider);
GLINT_COMPONENT(BoxCollider);
GLINT_COMPONENT(PolygonCollider);
GLINT_COMPONENT(EdgeCollider);

}  // namespace glint
