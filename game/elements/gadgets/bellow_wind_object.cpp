/*
 * Moves a band of wind along the trigger and adds its force to the velocity of balls. OnStart
 * begins an endless cycle of gusts and calms; each Gust drives the band's two ends, minZone and
 * maxZone, in the trigger's local x. BounceVelocityModifier reads the same two values to decide
 * whether the wind reaches a ball, so the particles, the gizmos and the push follow one clock.
 */
#include "elements/gadgets/bellow_wind_object.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"

namespace glint {

namespace {

/// For a wind force of 1: the seconds that a gust takes for each unit, and the speed of its particles.
constexpr float GUST_PACE = 0.15625f, PARTICLE_SPEED = 6.5f;

}  // namespace

void BellowWindObject::Describe(TypeBuilder<BellowWindObject>& type) {
    type.Extends<TriggerUnbreakableObject>()
        .Field("windDirection", &BellowWindObject::windDirection)
        .Field("windForce", &BellowWindObject::windForce)
        .Field("windAnimationTime", &BellowWindObject::windAnimationTime)
        .Field("nextWindDelay", &BellowWindObject::nextWindDelay)
        .Required("windParticles", &BellowWindObject::windParticles)
        .Field("minZoneGizmo", &BellowWindObject::minZoneGizmo)
        .Field("maxZoneGizmo", &BellowWindObject::maxZoneGizmo)
        .Field("activeGizmos", &BellowWindObject::activeGizmos);
}

void BellowWindObject::OnStart() {
    TriggerUnbreakableObject::OnStart();
    windCollider = Get<BoxCollider>();
    for (const Ref<SceneObject>& gizmo : {minZoneGizmo, maxZoneGizmo}) {
        if (gizmo) gizmo->SetActive(activeGizmos);
    }
    // Gust divides by windForce, so without a positive force no gust starts. Both ends of the band
    // then stay at 0, which counts as a calm.
    if (windForce > 0) {
        StartRoutine(WindAnimation());
    } else {
        Log::Error("{}: windForce must be above 0", Address());
    }
}

std::optional<Vec2> BellowWindObject::BounceVelocityModifier(Ref<Ball> ball, Vec2, Vec2 incomingVelocity,
                                                             Vec2 contactPoint, Ref<CollisionableObject>,
                                                             bool& recalculatePrediction) {
    // It blows on a ball once a visit, as it meets the band, however many steps the ball then takes in it.
    if (ball && std::ranges::count(_travellingBalls, ball) > 0) {
        recalculatePrediction = false;
        return incomingVelocity;
    }
    if (ball) _travellingBalls.push_back(ball);
    recalculatePrediction = true;
    // A ball in engine flight reports no contact point for a trigger.
    const Vec2 place = ball && contactPoint == Vec2(0) ? ball->Object()->Position2D() : contactPoint;
    // The band is kept in local x, so the point is brought into the same space before the
    // comparison.
    const float x = Object()->ToLocal({place, 0}).x;
    if (minZone == maxZone || x < minZone || x > maxZone) return incomingVelocity;
    // The push is along the world's x axis, however the bellows are turned. A left wind of force 3
    // makes (1, -4) into (-2, -4).
    return incomingVelocity + Vec2(windDirection == WindDirection::LEFT_WIND ? -windForce : windForce, 0);
}

Routine BellowWindObject::WindAnimation() {
    for (;;) {
        co_await Gust();
        co_await Seconds(nextWindDelay);
    }
}

Routine BellowWindObject::Gust() {
    // The time that one end of the band takes to cross the trigger. A width of 8 and a force of
    // 2.5 give 8 * 0.15625 / 2.5 = 0.5 seconds; twice the force halves it.
    const float completeTime = windCollider->WorldBounds().Size().x * GUST_PACE / windForce;
    // Emission stops when the tail sets out, so particles that live this long are gone as the tail
    // arrives.
    windParticles->lifetime = completeTime;
    windParticles->speed = windForce * PARTICLE_SPEED;
    if (const Ref<Animator> bellows = Get<Animator>()) bellows->Play("Blow");

    // The head starts at the +x end and moves towards lower x, which is why it is minZone and the
    // tail is maxZone.
    const float nozzle = windCollider->Offset().x + windCollider->Size().x / 2;
    const float farEnd = nozzle - windCollider->Size().x;
    // With windAnimationTime 2 and a crossing of 0.5, the head travels from 0 to 0.5 seconds and
    // the tail from 1.5 to 2. windAnimationTime must be longer than the crossing, or the tail
    // would run ahead of the head and the band would hold no point.
    const float tailStart = windAnimationTime - completeTime;
    co_await Tween(windAnimationTime, [=, this](float progress) {
        const float t = progress * windAnimationTime;
        minZone = Lerp(nozzle, farEnd, t / completeTime);
        // At the end the tail is set equal to the head rather than computed, since the calm is
        // recognised by an exact comparison.
        maxZone = progress < 1 ? Lerp(nozzle, farEnd, (t - tailStart) / completeTime) : minZone;
        // Playing them would show them on a board that is still hidden.
        windParticles->emitting = t <= tailStart;
        if (activeGizmos) MoveGizmos();
    });
}

void BellowWindObject::MoveGizmos() const {
    for (const auto& [gizmo, x] : {std::pair(minZoneGizmo, minZone), std::pair(maxZoneGizmo, maxZone)}) {
        if (gizmo) gizmo->SetLocalPosition({x, gizmo->LocalPosition().y, gizmo->LocalPosition().z});
    }
}

GLINT_COMPONENT(BellowWindObject);

}  // namespace glint
