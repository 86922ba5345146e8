/*
 * The camera's vertical angle is recomputed, from the one it started with, whenever the aspect
 * changes.
 */
#include "ui/fitting/view_width_fitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr float WIDE_ASPECT = 16.f / 9;

}  // namespace

void ViewWidthFitter::Describe(TypeBuilder<ViewWidthFitter>&) {}
GLINT_COMPONENT(ViewWidthFitter);

float ViewWidthFitter::FieldOfViewFor(float wideFieldOfView, float aspect) {
    if (aspect >= WIDE_ASPECT || aspect <= 0) return wideFieldOfView;
    // For 60 degrees at 4:3, tan 30 is 0.577, times 1.333 is 0.770, which gives about 75.2
    // degrees.
    const float halfHeight = std::tan(Radians(wideFieldOfView / 2)) * WIDE_ASPECT / aspect;
    return 2 * Degrees(std::atan(halfHeight));
}

void ViewWidthFitter::OnCreate() {
    camera = Get<Camera>();
    // Must be read before the first fit overwrites it, or the widening would build on itself.
    wideFieldOfView = camera->fieldOfView;
    OnFrame();
}

void ViewWidthFitter::OnFrame() {
    const float aspect = camera->Aspect();
    if (aspect == fittedAspect) return;
    fittedAspect = aspect;
    camera->fieldOfView = FieldOfViewFor(wideFieldOfView, aspect);
}

}  // namespace glint
