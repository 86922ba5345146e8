/*
 * Registers the component; its timed removal is written in the class itself.
 */
#include "elements/effects/bomb_particles.h"

#include "engine/scene/type_builder.h"

namespace glint {

GLINT_COMPONENT(BombParticles);

}  // namespace glint
