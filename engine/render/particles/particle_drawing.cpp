// How a ParticleSystem's particles are drawn.
#include "engine/render/draw_queue.h"
#include "engine/render/mesh.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

/// The picture of particles that have none of their own.
struct SoftDot {
    static constexpr int PIXELS = 64;

    SoftDot() {
        std::vector<std::uint8_t> coverage;
        for (int i = 0; i < PIXELS * PIXELS; ++i) {
            // Samples at texel centres, mapped to -1..1: the first falls at -0.984 and the last at
            // 0.984, so the dot is symmetric.
            const Vec2 fromCentre = (Vec2(i % PIXELS, i / PIXELS) + 0.5f) * (2.f / PIXELS) - 1.f;
            coverage.push_back(RoundToInt(255 * Eased(Ease::Smooth, 1 - glm::length(fromCentre))));
        }
        sprite.texture = Texture::Coverage(PIXELS, PIXELS);
        sprite.texture->Write({0, 0, PIXELS, PIXELS}, coverage);
        sprite.size = Vec2(PIXELS);
        sprite.uv = sprite.visible = {Vec2(0), Vec2(1)};
    }

    Sprite sprite;
};

const Sprite* PictureOf(const ParticleSystem& system, const Particle& particle) {
    const int count = static_cast<int>(system.sprites.size());
    if (count == 0) return system.sprite.get();
    // A flipbook spreads the pictures evenly over the life: with 4 of them, an age of 0.5 in a
    // lifetime of 2 gives index 1.
    const int index = system.flipbook ? FloorToInt(particle.age / particle.lifetime * count) : particle.sprite;
    // The index was chosen at birth and the list may have shrunk since, so it is held within the
    // present one.
    return system.sprites[std::clamp(index, 0, count - 1)].get();
}

}  // namespace

float ParticleSystem::ScaleOf(const Mat4& toWorld) {
    // Only the x and y axes count, and lengths drop the sign: a scale of (2, -3, 1) gives 3.
    return std::max(glm::length(toWorld[0]), glm::length(toWorld[1]));
}

/// The particle as it is seen now, with all that depends only on its age applied.
Particle ParticleSystem::Present(const Particle& stored) const {
    Particle particle = stored;
    // All of this happens to a copy. Orbit, sway and the curves are worked out afresh from the age
    // at every draw, and would pile up if they were written back.
    particle.CatchUp(drag);
    // CatchUp has moved the position by the drift but keeps it out of the velocity, where drag
    // would wear it down. It is added here so that stretching follows the real motion.
    particle.velocity += particle.drift;
    if (orbit != 0) {
        const Quat turn = AngleAxis(orbit * particle.age, {0, 0, 1});
        const Vec3 arm = turn * (particle.position - particle.origin);
        particle.position = particle.origin + arm;
        // Circling adds a speed at right angles to the arm: an arm of (2, 0, 0) at 90 degrees a
        // second adds about (0, 3.14, 0).
        particle.velocity = turn * particle.velocity + Vec3(-arm.y, arm.x, 0) * Radians(orbit);
    }
    if (particle.sway != 0) {
        const auto swing = [&](float age) { return std::sin((age * swayRate + particle.phase) * 2 * PI); };
        // Taking off the swing at birth makes every particle start where it was launched, whatever
        // its phase.
        particle.position.x += particle.sway * (swing(particle.age) - swing(0));
    }

    const float life = particle.age / particle.lifetime;
    particle.size *= sizeOverLife.Evaluate(life);
    particle.rotation += particle.spin * particle.age;
    particle.startColor = particle.startColor * colorOverLife.Evaluate(life);
    particle.startColor.a *= alphaOverLife.Evaluate(life);
    return particle;
}

/// Takes a picture one unit wide to the particle's place in the world.
Mat4 ParticleSystem::FacingCamera(const Particle& particle, const View& view, const Mat4& toWorld) const {
    Vec2 extent(particle.size * ScaleOf(toWorld));
    float angle = particle.rotation;
    if (stretch > 0) {
        const Vec3 velocity(toWorld * Vec4(particle.velocity, 0));
        // Only motion across the view lengthens the picture; motion towards the camera does not.
        // The w of 0 above keeps the object's position out of the velocity.
        const Vec2 seen(glm::dot(velocity, view.right), glm::dot(velocity, view.up));
        extent.x += glm::length(seen) * stretch;
        // The direction of motion replaces the particle's own rotation and spin.
        angle = Heading(seen);
    }
    // The cosine narrows the picture like a card turning over: with a tumble of 1 and phase 0 it
    // is edge-on at age 0.25 and upside down at 0.5.
    if (particle.tumble != 0) extent.y *= std::cos((particle.age * particle.tumble + particle.phase) * 2 * PI);

    const Vec2 along = Direction(angle);
    return {Vec4((view.right * along.x + view.up * along.y) * extent.x, 0),
            Vec4((view.up * along.x - view.right * along.y) * extent.y, 0), Vec4(view.forward, 0),
            toWorld * Vec4(particle.position, 1)};
}

void ParticleSystem::Draw(DrawQueue& queue) {
    // World-space particles already hold world positions, so they need no further transform.
    const Mat4 toWorld = space == Space::Local ? Object()->LocalToWorld() : Mat4(1);
    for (const Particle& stored : _particles) {
        const Particle particle = Present(stored);
        const Sprite* picture = PictureOf(*this, particle);

        if (mesh && shape != Shape::Mesh) {
            // In local space toWorld already brings the object's rotation; in world space it is
            // the identity, so the rotation is added here.
            const Quat facing = space == Space::Local ? Quat() : Object()->Rotation();
            Mat4 placed(glm::mat3_cast(facing * Euler(0, 0, particle.rotation)) * particle.size);
            placed[3] = Vec4(particle.position, 1);
            DrawMesh(queue, picture, particle.startColor, toWorld * placed);
            continue;
        }

        if (!picture) picture = &World::Service<SoftDot>().sprite;
        // One unit wide, with the height in proportion: a 64 by 32 picture is 0.5 high.
        // FacingCamera then applies the size.
        const Vec2 extent(1, picture->size.y / picture->size.x);
        queue.AddSprite(MakeBrush(), *picture, {-picture->pivot * extent, (1.f - picture->pivot) * extent},
                        particle.startColor, FacingCamera(particle, queue.GetView(), toWorld));
    }
}

void ParticleSystem::DrawMesh(DrawQueue& queue, const Sprite* picture, Color tint, const Mat4& toWorld) const {
    std::vector<Vertex> vertices;
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        // A mesh may have fewer texture coordinates than vertices; the rest read as zero.
        const Vec2 fraction = i < mesh->uv.size() ? mesh->uv[i] : Vec2(0);
        vertices.push_back({mesh->vertices[i], picture ? picture->UvAt(fraction) : fraction, tint, fraction});
    }
    Brush brush = MakeBrush();
    if (picture) brush.texture = picture->texture.get();
    queue.Add(brush, vertices, mesh->triangles, toWorld);
}

}  // namespace glint
