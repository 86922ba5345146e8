/*
 * Records where the object has been as a list of ageing footprints, newest first, and draws a
 * ribbon through them. The late frame hook ages, drops and adds footprints; drawing leaves them
 * alone and works on a path derived from them, which begins at the object itself while the trail
 * is emitting.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/ribbon.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Extends<Renderer>()
        .Field("time", &TrailRenderer::time)
        .Field("width", &TrailRenderer::width)
        .Field("widthCurve", &TrailRenderer::widthCurve)
        .Field("color", &TrailRenderer::color)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Method("Clear", &TrailRenderer::Clear);
}
GLINT_COMPONENT(TrailRenderer);

void TrailRenderer::OnLateFrame() {
    for (Footprint& footprint : _path) footprint.age += Time::Delta();
    // One expired footprint is kept, for the tail to slide away from.
    while (_path.size() >= 2 && _path[_path.size() - 2].age >= time) _path.pop_back();

    // Ageing has already happened above, so a trail that stops emitting still runs out from its
    // tail.
    if (!emitting) return;
    const Vec3 here = Object()->Position();
    // Footprints are laid only this far apart; `LivePath` bridges the gap between the newest one
    // and the object.
    if (_path.empty() || glm::distance(here, _path.front().position) >= minVertexDistance) _path.push_front({here, 0});
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    // Otherwise a trail enabled again elsewhere would be joined to its old path.
    Clear();
}

std::vector<Vec3> TrailRenderer::LivePath() const {
    std::vector<Vec3> path;
    if (emitting) path.push_back(Object()->Position());
    // The object's present position counts as age 0.
    float previousAge = 0;
    for (const auto& [position, age] : _path) {
        if (age > time) {
            // Ends the trail between two footprints, so that the tail glides instead of jumping.
            // With a time of 0.5 and ages 0.4 and 0.6, it ends half way between them. If even the
            // newest has expired and nothing is emitted, the path stays empty.
            if (!path.empty()) path.push_back(Lerp(path.back(), position, InverseLerp(previousAge, age, time)));
            break;
        }
        path.push_back(position);
        previousAge = age;
    }
    return path;
}

void TrailRenderer::Draw(DrawQueue& queue) {
    const std::vector<Vec3> path = LivePath();
    const std::vector<float> distances = DistancesAlong(path);
    std::vector<RibbonPoint> ribbon;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float along = InverseLerp(0, distances.back(), distances[i]);
        // Without keys, a point 3 units along a trail of 4 gets a quarter of the width.
        const float taper = widthCurve.Empty() ? 1 - along : widthCurve.Evaluate(along);
        ribbon.push_back({path[i], width * taper, color.Evaluate(along), along});
    }
    for (std::size_t i = 0; i < BrushCount(); ++i) AddRibbon(queue, MakeBrush(i), ribbon);
}

}  // namespace glint
