/*
 * Lets callers switch the water's reflections by writing 1 or 0 to "_Reflects" on the material
 * that Describe requires.
 */
#include "map/scenery/water_surface.h"

#include "engine/render/material.h"
#include "engine/scene/type_builder.h"

namespace glint {

void WaterSurface::Describe(TypeBuilder<WaterSurface>& type) { type.Required("material", &WaterSurface::material); }
GLINT_COMPONENT(WaterSurface);

void WaterSurface::SetMode(Mode mode) { material->SetFloat("_Reflects", mode == Mode::Reflective ? 1 : 0); }

}  // namespace glint
