/*
 * Holds just the component macro; the class is complete in its header.
 */
#include "economy/wheel/wheel_manager.h"

#include "engine/scene/type_builder.h"

namespace glint {

GLINT_COMPONENT(WheelManager);

}  // namespace glint
