/// A scroll prepared for a camera that follows a path. It samples the path, and leaves the camera where it starts.
#pragma once

#include "engine/animation/curve.h"
#include "map/scroll/map_drag_linear.h"

namespace glint {

class SplineBase;

class MapDragSpline final : public MapDragLinear {
public:
    Ref<SplineBase> path;
    float zSampleFreq = 20;
    Curve zCurve;  ///< From distance along the path to depth.
    float pathStartPos = 0, pathEndPos = 0, pathLengthZ = 0;

    static void Describe(TypeBuilder<MapDragSpline>& type);

private:
    void OnStart() override;
    void OnFrame() override {}
};

}  // namespace glint
