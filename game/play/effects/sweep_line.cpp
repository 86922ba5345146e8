/*
 * Registers the sweep's two signals by name, so that a scene can use them.
 */
#include "play/effects/sweep_line.h"

#include "engine/scene/type_builder.h"

namespace glint {

void SweepLine::Describe(TypeBuilder<SweepLine>& type) {
    type.Field("began", &SweepLine::began).Field("moved", &SweepLine::moved);
}
GLINT_COMPONENT(SweepLine);

}  // namespace glint
