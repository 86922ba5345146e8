/*
 * Turns the points into a ribbon whose width, colour and texture coordinate follow the distance
 * travelled, not the number of the point. The path is worked out afresh at each draw, and the one
 * ribbon is then queued for every brush.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/ribbon.h"
#include "engine/scene/type_builder.h"

namespace glint {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Extends<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("flat", &LineRenderer::flat)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthInPixels", &LineRenderer::widthInPixels)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("tilesPerUnit", &LineRenderer::tilesPerUnit)
        .Field("textureOffset", &LineRenderer::textureOffset);
}
GLINT_COMPONENT(LineRenderer);

void LineRenderer::SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
}

void LineRenderer::Draw(DrawQueue& queue) {
    const std::vector<Vec3> path = WorldPoints();
    const std::vector<float> distances = DistancesAlong(path);
    std::vector<RibbonPoint> ribbon;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // With points at distances 0, 1 and 4 this is 0, 0.25 and 1, so the middle point has made
        // a quarter of the change.
        const float along = InverseLerp(0, distances.back(), distances[i]);
        // Converted at each point, so that a line running into the distance keeps its width in
        // pixels.
        const float unit = widthInPixels ? queue.GetView().UnitsPerPixel(path[i]) : 1;
        // At 2 tiles a unit, a point 4 units along gets 8, however long the line is.
        const float u = tilesPerUnit > 0 ? distances[i] * tilesPerUnit : along;
        ribbon.push_back(
            {path[i], Lerp(startWidth, endWidth, along) * unit, Lerp(startColor, endColor, along), u + textureOffset});
    }
    for (std::size_t i = 0; i < BrushCount(); ++i) AddRibbon(queue, MakeBrush(i), ribbon);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> path = points;
    for (Vec3& point : path) {
        // Has to come before the transform: local points are flattened onto the object's own
        // plane, while world points take its z directly.
        if (flat) point.z = worldSpace ? Object()->Position().z : 0;
        if (!worldSpace) point = Object()->ToWorld(point);
    }
    return path;
}

}  // namespace glint
