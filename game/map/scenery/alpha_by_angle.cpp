/*
 * Takes the cylinder's angle each frame and writes the alpha it yields for each range into that
 * range's material.
 */
#include "map/scenery/alpha_by_angle.h"

#include "engine/host/log.h"
#include "engine/render/material.h"
#include "engine/scene/type_builder.h"
#include "map/scroll/map_drag_cylinder.h"

namespace glint {
namespace {

float AlphaAt(const AlphaRange& range, float angle) {
    if (angle < range.minAngle || angle > range.maxAngle) return 1;
    // Measures from the middle to the end on the angle's own side, so the two sides may differ in
    // width. With angles 10, 20, 40 and a least alpha of 0.2, both 15 and 30 give 0.6.
    const float outwards =
        InverseLerp(range.midAngle, angle >= range.midAngle ? range.maxAngle : range.minAngle, angle);
    Log::Warning("Angle: {},{}", angle, outwards);
    return Lerp(range.minAlpha, 1.f, outwards);
}

}  // namespace

void AlphaRange::Describe(TypeBuilder<AlphaRange>& type) {
    type.Field("minAngle", &AlphaRange::minAngle)
        .Field("midAngle", &AlphaRange::midAngle)
        .Field("maxAngle", &AlphaRange::maxAngle)
        .Field("minAlpha", &AlphaRange::minAlpha)
        .Required("material", &AlphaRange::material)
        .Required("alphaParameter", &AlphaRange::alphaParameter);
}

void AlphaByAngle::Describe(TypeBuilder<AlphaByAngle>& type) { type.Field("ranges", &AlphaByAngle::ranges); }
GLINT_COMPONENT(AlphaByAngle);

// OnFrame uses this without a test, so the component needs a MapDragCylinder to be found here.
void AlphaByAngle::OnStart() { _cylinder = Get<MapDragCylinder>(); }

void AlphaByAngle::OnFrame() {
    // Where two ranges share a material and parameter, the later one wins.
    for (const AlphaRange& range : ranges)
        range.material->SetFloat(range.alphaParameter, AlphaAt(range, _cylinder->GetActualAngle()));
}

}  // namespace glint
