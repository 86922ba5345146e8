/*
 * Answers circle casts and overlap tests against the colliders of the current PhysicsWorld, and
 * passes its settings and step through. A query works in two stages: the collider index yields
 * candidates for a bounding rectangle, then each outline is tested exactly. Results are ranked by
 * distance and serial, or by serial alone, so they do not depend on the order in which the index
 * visits colliders.
 */
#include "engine/physics/physics.h"

#include <tuple>

#include "engine/physics/physics_world.h"

namespace glint {
namespace {

/// The nearest of the stops offered to it, whatever their order.
struct NearestStop {
    const PlacedCollider* placed = nullptr;
    SurfacePoint stop;

    void Offer(const PlacedCollider& other, const SurfacePoint& otherStop) {
        // The serial breaks a tie: a stop at distance 2 with serial 5 gives way to one at 2 with
        // serial 3.
        if (placed && std::tie(stop.distance, placed->serial) < std::tie(otherStop.distance, other.serial)) return;
        placed = &other;
        stop = otherStop;
    }
};

Rect Around(Vec2 from, Vec2 to, float radius) { return {glm::min(from, to) - radius, glm::max(from, to) + radius}; }

/// How far off a trigger a circle may stand and still count as in it: one left where it met the trigger stands on its
/// outline, up to the rounding of that point.
constexpr float TRIGGER_SKIN = 1e-5f;

bool Touches(const PlacedCollider& placed, Vec2 centre, float radius) {
    return NearestSurfacePoint(placed.outline, centre).distance < radius;
}

}  // namespace

CastHit Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                            TriggersAtStart atStart) {
    const float length = glm::length(direction);
    const bool moves = length > 0 && distance > 0;
    const Vec2 heading = moves ? direction / length : Vec2(0);
    const Rect swept = Around(origin, moves ? origin + heading * distance : origin, radius);

    NearestStop ahead, startedIn;
    bool solidAhead = false;
    PhysicsWorld::Get().colliders.Query(swept, mask, [&](const PlacedCollider& placed) {
        const bool passed = placed.trigger && atStart == TriggersAtStart::Passed;
        // The skin keeps a cast that resumes from where it met a trigger from meeting it again
        // through rounding.
        if (passed && Touches(placed, origin, radius + TRIGGER_SKIN)) return;
        // A moving circle leaves solids to the sweep, which lets it move out of one it touches.
        if ((placed.trigger || !moves) && Touches(placed, origin, radius)) {
            startedIn.Offer(placed, {origin, -heading, 0});
        } else if (const auto stop = SweepCircle(placed.outline, origin, radius, heading, distance)) {
            ahead.Offer(placed, *stop);
            solidAhead = solidAhead || !placed.trigger;
        }
    });

    // With a solid ahead, the nearest stop ahead is returned instead, and that may be a trigger in
    // front of the solid.
    if (startedIn.placed && !solidAhead) return {startedIn.placed->collider, origin, -heading, origin, 0};
    if (!ahead.placed) return {};
    const auto& [point, normal, travel] = ahead.stop;
    // Travel becomes a share of the distance: a stop after 3 of 12 units gives 0.25.
    return {ahead.placed->collider, point, normal, point + normal * radius, travel / distance};
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    std::vector<const PlacedCollider*> found;
    PhysicsWorld::Get().colliders.Query(Around(centre, centre, radius), mask, [&](const PlacedCollider& placed) {
        if (Touches(placed, centre, radius)) found.push_back(&placed);
    });
    std::ranges::sort(found, {}, &PlacedCollider::serial);
    std::vector<Ref<Collider>> colliders;
    for (const PlacedCollider* placed : found) colliders.push_back(placed->collider);
    return colliders;
}

Vec2 Physics::Gravity() { return PhysicsWorld::Get().gravity; }
void Physics::SetGravity(Vec2 gravity) { PhysicsWorld::Get().gravity = gravity; }
LayerMask Physics::LayersMeeting(int layer) { return PhysicsWorld::Get().matrix.at(layer); }
void Physics::Step(float seconds) { PhysicsWorld::Get().Step(seconds); }

}  // namespace glint
