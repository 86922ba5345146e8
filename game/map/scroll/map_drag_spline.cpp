/*
 * Samples a path once at start, after the linear scroll's own setup, into a curve from distance to
 * depth. The inherited per-frame movement is overridden to do nothing.
 */
#include "map/scroll/map_drag_spline.h"

#include "engine/scene/type_builder.h"
#include "flight/curves/spline_base.h"

namespace glint {

void MapDragSpline::Describe(TypeBuilder<MapDragSpline>& type) {
    type.Extends<MapDragLinear>()
        .Required("path", &MapDragSpline::path)
        .Field("zSampleFreq", &MapDragSpline::zSampleFreq);
}
GLINT_COMPONENT(MapDragSpline);

void MapDragSpline::OnStart() {
    MapDragLinear::OnStart();
    const auto depthAt = [this](float distance) { return path->PositionAtDistance(distance).z; };
    pathStartPos = depthAt(0);
    pathEndPos = depthAt(path->Length());
    pathLengthZ = std::abs(pathEndPos - pathStartPos);
    // A step of 0 would keep the loop below from ever ending.
    if (zSampleFreq <= 0) return;
    float distance = 0;
    // A depth span of 50 with a step of 20 gives keys at 0, 20 and 40.
    for (float advance = 0; advance <= pathLengthZ; advance += zSampleFreq) {
        while (distance < path->Length() && std::abs(depthAt(distance) - pathStartPos) < advance) ++distance;
        zCurve.AddKey(distance, pathStartPos + advance);
    }
}

}  // namespace glint
