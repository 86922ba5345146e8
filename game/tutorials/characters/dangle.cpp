/*
 * Simulates a damped spring that turns a loose piece about its pivot. Each late frame turns the
 * change in the pivot's velocity into a kick to `_spin`, and `Swing` then pulls `_angle` towards
 * its rest angle. `_angle` leaves out the ancestors' turn, which is taken off again when the local
 * rotation is written.
 */
#include "tutorials/characters/dangle.h"

#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

/// The share of a jolt that a piece takes up; all of it looks frantic.
constexpr float INERTIA = 0.4f;
/// A pivot that moves faster than this, in units a second, has been put somewhere else rather than carried there.
constexpr float FASTEST_CARRY = 12;
constexpr float WIDEST_SWING = 40;
constexpr float LONGEST_STEP = 1 / 60.f;
constexpr float GUSTS_PER_SECOND = 0.4f;

float TurnOfAncestors(const SceneObject& object) {
    float degrees = 0;
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        // Wrapped to a signed angle because the sum is later scaled by `1 - plumb`: at a plumb of
        // 0.5, a parent at 350 degrees should give -5, not 175.
        degrees += DeltaAngle(0, above->LocalEuler().z);
    }
    return degrees;
}

}  // namespace

void Dangle::Describe(TypeBuilder<Dangle>& type) {
    type.Field("weight", &Dangle::weight)
        .Field("swingsPerSecond", &Dangle::swingsPerSecond)
        .Field("damping", &Dangle::damping)
        .Field("plumb", &Dangle::plumb)
        .Field("breeze", &Dangle::breeze);
}

void Dangle::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;

    const Vec2 pivot = Object()->Position2D();
    // With no last pivot the velocity is zero, so a piece enabled in a new place is not taken to
    // have travelled there.
    Vec2 velocity = (pivot - _lastPivot.value_or(pivot)) / seconds;
    velocity.x *= Sign(Object()->WorldScale().x);
    // Reusing the last velocity makes the difference below zero, so a jump gives no kick.
    if (glm::length(velocity) > FASTEST_CARRY) velocity = _lastVelocity;
    // With a weight of (0, -0.3) hanging straight down, a pivot that gains 1 unit a second to the
    // right changes the spin by about -76 degrees a second, and the piece trails to the left.
    _spin -= INERTIA * Degrees(Cross(Rotated(weight, _angle), velocity - _lastVelocity) / glm::dot(weight, weight));
    _lastPivot = pivot;
    _lastVelocity = velocity;

    const float parentAngle = TurnOfAncestors(*Object());
    const float gust = breeze * std::sin(2 * PI * GUSTS_PER_SECOND * Time::Real() + pivot.x);
    Swing(parentAngle * (1 - plumb) + gust, seconds);
    Object()->SetLocalEuler({0, 0, _angle - parentAngle});
}

void Dangle::Swing(float restAngle, float seconds) {
    const float rate = 2 * PI * swingsPerSecond;
    // Short steps keep the spring steady on slow frames: 1/30 s is taken as two. Time beyond a
    // quarter of a second is dropped.
    for (float left = std::min(seconds, 0.25f); left > 0; left -= LONGEST_STEP) {
        const float step = std::min(left, LONGEST_STEP);
        _spin += (rate * rate * (restAngle - _angle) - 2 * damping * rate * _spin) * step;
        _angle = std::clamp(_angle + _spin * step, restAngle - WIDEST_SWING, restAngle + WIDEST_SWING);
    }
}

GLINT_COMPONENT(Dangle);

}  // namespace glint
