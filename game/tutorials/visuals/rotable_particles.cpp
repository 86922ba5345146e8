/*
 * Writes one angle, with its sign turned, into the rotation of each listed particle system; it is
 * set, not added, so repeated calls do not accumulate.
 */
#include "tutorials/visuals/rotable_particles.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"

namespace glint {

void RotableParticles::Describe(TypeBuilder<RotableParticles>& type) {
    type.Field("particlesToRotate", &RotableParticles::particlesToRotate);
}
GLINT_COMPONENT(RotableParticles);

void RotableParticles::Rotate(float angle) const {
    for (const Ref<ParticleSystem>& system : particlesToRotate) system->rotation = -angle;
}

}  // namespace glint
