/*
 * Finds where a ray enters a box or sphere attached to a scene object. Enabled volumes register in
 * a set owned by the current World, which All copies out. Intersect carries the ray into local
 * units, and each shape then solves it around its own centre.
 */
#include "engine/physics/pick_volume.h"

#include <glm/matrix.hpp>
#include <set>

#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

constexpr float LEAST_VOLUME = 1e-12f;

struct LiveVolumes : std::set<Ref<PickVolume>> {};

}  // namespace

void PickVolume::Describe(TypeBuilder<PickVolume>& type) { type.Field("center", &PickVolume::center); }

std::vector<Ref<PickVolume>> PickVolume::All() {
    const LiveVolumes& live = World::Service<LiveVolumes>();
    return {live.begin(), live.end()};
}

void PickVolume::OnEnable() { World::Service<LiveVolumes>().insert(this); }
void PickVolume::OnDisable() { World::Service<LiveVolumes>().erase(this); }

std::optional<float> PickVolume::Intersect(const Ray& ray) const {
    const glm::mat3 axes(Object()->LocalToWorld());
    if (std::abs(glm::determinant(axes)) < LEAST_VOLUME) return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(axes);
    // The direction is left unnormalised so that distances mean the same in both spaces. At scale
    // 2 a unit direction becomes 0.5 long, and 4 along the ray is still 4 in the world.
    return IntersectLocal({toLocal * (ray.origin - Object()->Position()) - center, toLocal * ray.direction});
}

void PickBox::Describe(TypeBuilder<PickBox>& type) { type.Extends<PickVolume>().Field("size", &PickBox::size); }

std::optional<float> PickBox::IntersectLocal(const Ray& ray) const {
    // Starting at 0 makes a ray from inside enter at 0, and a box behind it fail because exit is
    // negative.
    float entry = 0, exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2, start = ray.origin[axis], speed = ray.direction[axis];
        if (speed == 0) {
            if (std::abs(start) > half) return std::nullopt;
            continue;
        }
        // Each axis narrows the stretch inside the box: size 1, start -3 and speed 1 give 2.5 to
        // 3.5.
        entry = std::max(entry, (-Sign(speed) * half - start) / speed);
        exit = std::min(exit, (Sign(speed) * half - start) / speed);
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

void PickSphere::Describe(TypeBuilder<PickSphere>& type) {
    type.Extends<PickVolume>().Field("radius", &PickSphere::radius);
}

std::optional<float> PickSphere::IntersectLocal(const Ray& ray) const {
    const float speed = glm::length(ray.direction);
    const float closest = -glm::dot(ray.origin, ray.direction) / (speed * speed);
    const float miss = glm::length(ray.At(closest));
    // Written as a negation so that the NaN from a zero direction also counts as a miss.
    if (!(miss <= radius)) return std::nullopt;
    const float halfChord = std::sqrt(radius * radius - miss * miss) / speed;
    return closest + halfChord >= 0 ? std::optional(std::max(0.f, closest - halfChord)) : std::nullopt;
}

GLINT_COMPONENT(PickBox);
GLINT_COMPONENT(PickSphere);

}  // namespace glint
