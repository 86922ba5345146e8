/*
 * Effects are moved from a start to a goal, and their arrival is broadcast before they go. One
 * kind runs as a routine along a curve between two fixed points. The other advances frame by frame
 * towards an object that may itself be moving.
 */
#include "ui/effects/travelling_particles.h"

#include "core/bus/messenger.h"
#include "engine/animation/tween.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/curves/bezier_curve.h"
#include "ui/events.h"

namespace glint {

constexpr Vec2 SWOOP{0, 2.5f};
constexpr float SECONDS_TO_DIE_OUT = 2;

void TravellingParticles::Describe(TypeBuilder<TravellingParticles>& type) {
    type.Field("duration", &TravellingParticles::duration);
}
GLINT_COMPONENT(TravellingParticles);

Routine TravellingParticles::Fly(Vec2 origin, Vec2 destination) {
    // The inner points make the path leave upwards and come in from below: from (0, 0) to (4, 6)
    // they are (0, 2.5) and (4, 3.5).
    const BezierCurve path(nullptr, origin, origin + SWOOP, destination - SWOOP, destination);
    co_await Tween(duration, [&](float t) { Object()->SetPosition({path.GetPoint(t), 0}); });
    Messenger::Broadcast(events::TravellingParticlesArrived);
    co_await Seconds(SECONDS_TO_DIE_OUT);
    Object()->SetActive(false);
}

void TravelParticle::Describe(TypeBuilder<TravelParticle>& type) {
    type.Field("destination", &TravelParticle::destination)
        .Field("timeToDestination", &TravelParticle::timeToDestination)
        .Field("timeToDie", &TravelParticle::timeToDie)
        .Field("particleInfo", &TravelParticle::particleInfo)
        .Field("scale", &TravelParticle::scale)
        .Field("scaleFactor", &TravelParticle::scaleFactor)
        .Field("smooth", &TravelParticle::smooth)
        .Field("paused", &TravelParticle::paused)
        .Method("Resume", &TravelParticle::Resume);
}
GLINT_COMPONENT(TravelParticle);

void TravelParticle::OnFrame() {
    // A pause also holds back the destruction, but real time runs on, so an overdue particle goes
    // in the first frame after it.
    if (paused) return;
    if (destination) Advance();
    if (timeToDie > 0 && _deathTime && Time::Real() >= *_deathTime + timeToDie) Destroy(Object());
}

void TravelParticle::Advance() {
    if (_elapsedTime == 0) {
        origin = Object()->Position();
        originScale = Object()->LocalScale();
    }
    _elapsedTime += Time::Delta();
    // A flight time of 0 arrives in the first step without a division. Halfway, 0.5 gives a way of
    // 0.25 if `smooth`.
    const float progress = _elapsedTime < timeToDestination ? _elapsedTime / timeToDestination : 1;
    const float way = smooth ? progress * progress : progress;
    Object()->SetPosition(Lerp(origin, destination->Position(), way));
    if (scale) Object()->SetLocalScale(Lerp(originScale, originScale * scaleFactor, way));
    if (progress == 1) Arrive();
}

void TravelParticle::Arrive() {
    _deathTime = Time::Real();
    // Cleared so that no later frame advances and announces the arrival again.
    destination = nullptr;
    Messenger::Broadcast(events::TravelParticleArrived, particleInfo);
    if (const auto particles = Get<ParticleSystem>()) particles->Stop();
}

}  // namespace glint
