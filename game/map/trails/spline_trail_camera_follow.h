/// Keeps the head of the main road's ribbon a fixed depth ahead of the camera.
#pragma once

#include "map/trails/spline_trail.h"

namespace glint {

class SplineTrailCameraFollow final : public Component {
public:
    /// The stretch of the path over which the head follows.
    float startDistance = 0, endDistance = 0;
    float offset = 0;  ///< Added to the trail's position.
    float zSampleFreq = 20;
    /// Where along the path the head is now.
    float distanceInPath = 0;

    static void Describe(TypeBuilder<SplineTrailCameraFollow>& type);

    /// The head is at `startDistance` when the camera is at that depth.
    void Initialize(float cameraZ);
    void UpdateTrailPosition();

private:
    void OnStart() override;
    void PopulatePosCurve();

    Ref<SplineTrail> splineTrail;
    Ref<SplineBase> path;
    Curve zCurve;  ///< From depth to distance along the path.
    float pathCameraStartZ = 0, pathCameraEndZ = 0, cameraStartZ = 0;
};

}  // namespace glint
