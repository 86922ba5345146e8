/// Questions to the 2D physics world, and its settings.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace glint {

struct CastHit {
    Ref<Collider> collider;
    Vec2 point;          ///< On the collider's surface.
    Vec2 normal;         ///< Out of the collider.
    Vec2 centroid;       ///< The circle's centre at the moment of touching.
    float fraction = 0;  ///< Of the distance.

    explicit operator bool() const { return static_cast<bool>(collider); }
};

namespace Physics {

/// What a cast makes of a trigger that the circle stands in, or just touches, where it starts.
enum class TriggersAtStart {
    /// Hit at fraction 0, with point and centroid at the origin, unless a solid lies ahead.
    Met,
    /// Left out, as already met: the cast finds only the triggers that the circle enters on its way.
    Passed,
};

/// The first collider, solid or trigger, that a moving circle meets. It is exact and allocates nothing.
/// - A solid that the circle already touches is hit, at fraction 0, only when the circle moves into it.
/// - A trigger that it starts in goes by `atStart`.
/// - Without distance or direction it is an overlap test, which solids answer too.
/// - Of two equally near, the one enabled first wins.
CastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask = LayerMask::All(),
                   TriggersAtStart atStart = TriggersAtStart::Met);

/// In the order in which they were enabled.
std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask mask = LayerMask::All());

Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// The layer's row of the matrix that decides contacts and triggers. Casts go by their own mask alone.
LayerMask LayersMeeting(int layer);

/// Solves one step and delivers its contacts. The runtime calls this after the physics-step hooks.
void Step(float seconds);

}  // namespace Physics
}  // namespace glint
