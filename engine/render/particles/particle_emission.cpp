// When and where a ParticleSystem's particles are born. Each is born at its exact moment within the frame, so an
// effect looks the same at any frame rate and playback speed.
#include "engine/math/random.h"
#include "engine/render/mesh.h"
#include "engine/render/particles/particle_system.h"

namespace glint {
namespace {

// Keeps the round's length above zero, since EmitBursts divides by it and steps through time with
// it.
constexpr float MIN_DURATION = 0.01f;

float Drawn(FloatRange range) {
    // A range with equal ends takes no number from the random sequence.
    return range.min == range.max ? range.min : Random::Cosmetic().Range(range.min, range.max);
}

Vec3 OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even draw of z spreads the
    // points evenly. At z = 0.6 the circle around the axis has radius 0.8.
    const float z = Drawn({-1, 1});
    return {Direction(Drawn({0, 360})) * std::sqrt(1 - z * z), z};
}

/// Every triangle is as likely as any other, which suits the evenly cut meshes of bent tiles.
Vec3 OnSurface(const Mesh& mesh) {
    if (mesh.triangles.size() < 3) return Vec3(0);
    const int first = 3 * Random::Cosmetic().Range(0, static_cast<int>(mesh.triangles.size() / 3));
    const auto corner = [&](int index) { return mesh.vertices.at(mesh.triangles[first + index]); };
    const Vec3 onEdge = Lerp(corner(1), corner(2), Drawn({0, 1}));
    // The area grows with the square of the distance from corner 0, and the square root makes up
    // for it; without it points would crowd at that corner.
    return Lerp(corner(0), onEdge, std::sqrt(Drawn({0, 1})));
}

}  // namespace

void ParticleSystem::Emit(int count) {
    // OnLateFrame skips systems that are not in use, so without this the particles of one that
    // never played would not age.
    _used = true;
    SpawnTogether(count, 0);
}

/// Each gets its own slice of the spread; left to chance, small bursts come out lopsided.
void ParticleSystem::SpawnTogether(int count, float age) {
    // Cut to the free room before slicing, so that those really born share the whole spread: 10
    // wanted with room for 4 get a quarter each.
    count = std::min(count, maxParticles - ParticleCount());
    for (int i = 0; i < count; ++i) Spawn(age, Vec3(0), {static_cast<float>(i) / count, (i + 1.f) / count});
}

void ParticleSystem::EmitDue(float seconds) {
    const Vec3 position = Object()->Position();
    // On the first step after a start there is no earlier position, and the travel is zero.
    const Vec3 travel = position - _lastPosition.value_or(position);
    _lastPosition = position;

    // Time below zero is the delay and emits nothing: a step of 0.3 from -0.1 emits over 0 to 0.2.
    const double from = std::max(_time, 0.0);
    _time += seconds;
    const double to = loop ? _time : std::min<double>(_time, std::max(duration, MIN_DURATION));
    if (emitting && to > from) {
        EmitBursts(from, to);
        // The second figure is how long ago emission ended: with a duration of 1, a step from 0.9
        // to 1.2 emits for 0.1 seconds that ended 0.2 ago.
        EmitSteadily(static_cast<float>(to - from), static_cast<float>(_time - to), travel);
    }
    if (to < _time) _running = false;
}

void ParticleSystem::EmitBursts(double from, double to) {
    if (burst == 0 && bursts.empty()) return;
    from = std::max(from, _time - lifetime.max);  // Any that came before have died already.

    const double round = std::max(duration, MIN_DURATION);
    const double first = loop ? std::floor(from / round) : 0;
    for (double index = first; index * round < to; ++index) {
        const auto fire = [&](float time, int count) {
            const double moment = index * round + time;
            // The start is included and the end is not, so a burst on the border between two
            // frames fires once, in the later one.
            if (moment >= from && moment < to) SpawnTogether(count, static_cast<float>(_time - moment));
        };
        fire(0, burst);
        for (const Vec2& extra : bursts) fire(extra.x, RoundToInt(extra.y));
    }
}

/// Over a stretch of `seconds` that ended `since` seconds ago, and along the way that the emitter came.
void ParticleSystem::EmitSteadily(float seconds, float since, Vec3 travel) {
    const float earned = rate * seconds + ratePerDistance * glm::length(travel);
    if (earned <= 0) return;
    // Whole particles are born now and the rest is carried over: with 0.4 owed and 2.3 earned, 2
    // are born and 0.7 stays owed.
    const float count = std::floor(_owed + earned);
    _owed += earned - count;

    const int wanted = static_cast<int>(std::min<float>(count, maxParticles));
    // Runs from the oldest to the newest. When the count is capped, the oldest births are the ones
    // left out.
    for (int newer = wanted - 1; newer >= 0; --newer) {
        // The share of the step since this particle fell due. In the example of 0.7 owed and 2.3
        // earned, the two births lie 0.74 and 0.30 of the step back.
        const float ago = (_owed + newer) / earned;
        Spawn(since + ago * seconds, -travel * ago, {0, 1});
    }
}

/// A birthplace and a heading, in the object's own space.
Ray ParticleSystem::Launch(FloatRange sector) const {
    // The sector's middle points along `direction`: 90 with a spread of 60 covers 60 to 120
    // degrees.
    const Vec3 heading(Direction(direction + spread * (Drawn(sector) - 0.5f)), 0);
    switch (shape) {
        case Shape::Point: break;
        // The square root fills the disc evenly instead of crowding its centre. The sphere below
        // needs a cube root for the same reason, as volume grows with the cube.
        case Shape::Circle: return {heading * radius * std::sqrt(Drawn({0, 1})), heading};
        case Shape::Ring: return {heading * radius, heading};
        case Shape::Box: return {box * Vec3{Drawn({-1, 1}), Drawn({-1, 1}), Drawn({-1, 1})} / 2.f, heading};
        case Shape::Mesh: return {mesh ? OnSurface(*mesh) : Vec3(0), heading};
        case Shape::Sphere: {
            const Vec3 outwards = OnUnitSphere();
            return {outwards * radius * std::cbrt(Drawn({0, 1})), outwards};
        }
    }
    return {Vec3(0), heading};
}

void ParticleSystem::Spawn(float age, Vec3 worldOffset, FloatRange sector) {
    if (ParticleCount() >= maxParticles || age >= lifetime.max) return;
    Particle particle;
    particle.age = age;
    particle.lifetime = Drawn(lifetime);
    if (age >= particle.lifetime) return;

    const Ray launch = Launch(sector);
    particle.position = launch.origin;
    particle.velocity = launch.direction * Drawn(speed);
    // Fixed at birth, pointing from the birthplace back to the centre, because CatchUp relies on
    // an acceleration that stays constant.
    particle.acceleration = -Normalized(launch.origin) * attraction;
    particle.drift = drift;
    particle.size = Drawn(size);
    particle.rotation = Drawn(rotation);
    particle.spin = Drawn(spin);
    particle.tumble = Drawn(tumble);
    particle.sway = sway;
    particle.phase = Drawn({0, 1});
    particle.startColor = colors.empty() ? color : color * Random::Cosmetic().Pick(colors);
    particle.sprite = Random::Cosmetic().Range(0, static_cast<int>(sprites.size()));

    const Vec3 fall(0, -gravity, 0);
    if (space == Space::Local) {
        // Drawing will turn local particles with the object, so the fall is turned the other way
        // first and still points down in the world.
        if (gravity != 0) particle.acceleration += glm::conjugate(Object()->Rotation()) * fall;
    } else {
        const Mat4& toWorld = Object()->LocalToWorld();
        const glm::mat3 turn(toWorld);
        const float scale = ScaleOf(toWorld);
        // Remembered in the particle, so that it goes on circling its birthplace after the emitter
        // has moved on.
        particle.origin = Vec3(toWorld[3]) + worldOffset;
        particle.position = particle.origin + turn * particle.position;
        particle.velocity = turn * particle.velocity;
        particle.acceleration = turn * particle.acceleration + fall * scale;
        // Drift is scaled but not turned: in world space it keeps to the world's axes.
        particle.drift *= scale;
        particle.size *= scale;
        particle.sway *= scale;
    }
    // `movedAge` is still 0 here, so the first CatchUp moves the particle through the time it has
    // already lived.
    _particles.push_back(particle);
}

}  // namespace glint
