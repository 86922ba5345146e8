/*
 * Runs the playback of an effect. Play, Stop and Pause only set flags and the clock, for one
 * system or for its children too; the late frame step then ages the particles, removes the dead
 * and lets new ones be born. Positions are not touched in that step: they are brought up to date
 * when particles are drawn or asked for. A system that has neither played nor emitted since its
 * object was activated is skipped altogether.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    // Emission is spread along the way the object has come, so its position must be final for the
    // frame before this runs.
    constexpr int AFTER_EMITTERS_HAVE_MOVED = 10000;
    type.Extends<Renderer>()
        .ExecutionOrder(AFTER_EMITTERS_HAVE_MOVED)
        .Field("burst", &ParticleSystem::burst)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("rate", &ParticleSystem::rate)
        .Field("ratePerDistance", &ParticleSystem::ratePerDistance)
        .Field("duration", &ParticleSystem::duration)
        .Field("delay", &ParticleSystem::delay)
        .Field("loop", &ParticleSystem::loop)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("emitting", &ParticleSystem::emitting)
        .Field("playbackSpeed", &ParticleSystem::playbackSpeed)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("whenDone", &ParticleSystem::whenDone)
        .Field("space", &ParticleSystem::space)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("box", &ParticleSystem::box)
        .Field("direction", &ParticleSystem::direction)
        .Field("spread", &ParticleSystem::spread)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("tumble", &ParticleSystem::tumble)
        .Field("color", &ParticleSystem::color)
        .Field("colors", &ParticleSystem::colors)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("drift", &ParticleSystem::drift)
        .Field("orbit", &ParticleSystem::orbit)
        .Field("attraction", &ParticleSystem::attraction)
        .Field("sway", &ParticleSystem::sway)
        .Field("swayRate", &ParticleSystem::swayRate)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("alphaOverLife", &ParticleSystem::alphaOverLife)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("sprites", &ParticleSystem::sprites)
        .Field("flipbook", &ParticleSystem::flipbook)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("mesh", &ParticleSystem::mesh)
        .Method("Emit", &ParticleSystem::Emit);
}
GLINT_COMPONENT(ParticleSystem);

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(Children children) {
    if (children == Children::Excluded) return {this};
    return Object()->GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::Play(Children children) {
    for (const Ref<ParticleSystem>& system : Family(children)) {
        // The pause is lifted first because IsPlaying is false while it lasts. A system stopped
        // and then paused with particles still alive thus resumes without starting a new round.
        const bool resumes = std::exchange(system->_paused, false) && system->IsPlaying();
        if (!resumes && !system->_running) system->Begin();
    }
}

void ParticleSystem::Stop(Children children) {
    // The pause is lifted as well, or the remaining particles would stay frozen instead of living
    // out their lives.
    for (const Ref<ParticleSystem>& system : Family(children)) system->_running = system->_paused = false;
}

void ParticleSystem::Pause(Children children) {
    // `_running` is left alone, so that Play can tell a paused round from a stopped one.
    for (const Ref<ParticleSystem>& system : Family(children)) system->_paused = true;
}

void ParticleSystem::Clear(Children children) {
    for (const Ref<ParticleSystem>& system : Family(children)) system->_particles.clear();
}

bool ParticleSystem::IsAlive(Children children) {
    const auto alive = [](Ref<ParticleSystem> system) { return system->_running || !system->_particles.empty(); };
    // Looks at this system first, which spares gathering the family while it is alive itself.
    return alive(this) || std::ranges::any_of(Family(children), alive);
}

std::vector<Particle>& ParticleSystem::Particles() {
    // Callers see present positions, and what they change holds from the present age onwards: the
    // next CatchUp starts from it.
    for (Particle& particle : _particles) particle.CatchUp(drag);
    return _particles;
}

void ParticleSystem::Begin() {
    _running = _used = true;
    // The clock starts below zero and emission begins when it passes zero, which makes the delay.
    _time = -delay;
    _owed = 0;
    _lastPosition.reset();
}

// Merely disabling the component hides and freezes the effect; deactivating its object starts it over.
void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The object may have moved while this was disabled; without the reset, particles would be
    // strewn along the whole way.
    _lastPosition.reset();
    // Only the first enabling after activation starts playback. Later ones carry on with the state
    // that was kept.
    if (!std::exchange(_awake, true) && playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // With the object still active only the component was switched off, so particles and clock are
    // kept.
    if (Object()->IsActive()) return;
    _particles.clear();
    _running = _paused = _used = _awake = false;
}

void ParticleSystem::OnLateFrame() {
    if (_paused || !_used) return;
    // Prewarming waits until now, when whoever made the effect has put it in its place.
    if (prewarm && _running && !_lastPosition && _time <= 0) Simulate(delay + lifetime.max);
    // A negative speed counts as zero, so that ages and the clock never run backwards.
    Simulate(Time::Delta() * std::max(playbackSpeed, 0.f));
    // IsAlive includes the children here, so the object stays until their effects have ended too.
    if (whenDone != WhenDone::Stay && !IsAlive()) Finish();
}

void ParticleSystem::Simulate(float seconds) {
    // Ageing and removal come before emission: newborns arrive with their age within this step
    // already set, and would otherwise be aged twice.
    for (Particle& particle : _particles) particle.age += seconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_running) EmitDue(seconds);
}

void ParticleSystem::Finish() {
    if (whenDone == WhenDone::Destroy) Destroy(Object());
    if (whenDone == WhenDone::Deactivate) Object()->SetActive(false);
}

}  // namespace glint
