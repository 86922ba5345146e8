/*
 * Turns the camera's depth into a position for the main ribbon's head through a curve sampled in
 * advance, which spares a search along the path on each drag. `Initialize` must come first, as it
 * finds the path and fills the curve; until then `UpdateTrailPosition` does nothing. Branches read
 * the resulting `distanceInPath`.
 */
#include "map/trails/spline_trail_camera_follow.h"

#include "core/bus/messenger.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"
#include "flight/curves/spline_base.h"
#include "map/events.h"

namespace glint {

void SplineTrailCameraFollow::Describe(TypeBuilder<SplineTrailCameraFollow>& type) {
    using Self = SplineTrailCameraFollow;
    type.Field("startDistance", &Self::startDistance)
        .Field("endDistance", &Self::endDistance)
        .Field("offset", &Self::offset)
        .Field("zSampleFreq", &Self::zSampleFreq);
}
GLINT_COMPONENT(SplineTrailCameraFollow);

void SplineTrailCameraFollow::OnStart() {
    Messenger::AddListener(events::CameraDrag, this, &SplineTrailCameraFollow::UpdateTrailPosition);
}

void SplineTrailCameraFollow::Initialize(float cameraZ) {
    splineTrail = Get<SplineTrail>();
    path = splineTrail->Spline();
    pathCameraStartZ = path->PositionAtDistancePrecise(startDistance).z;
    pathCameraEndZ = path->PositionAtDistancePrecise(endDistance).z;
    cameraStartZ = cameraZ;
    PopulatePosCurve();
}

void SplineTrailCameraFollow::PopulatePosCurve() {
    zCurve = {};
    // A step of 0 or less would never get the loop to its end; the curve stays empty and the head
    // is not moved.
    if (zSampleFreq <= 0) return;
    const float pathCameraLengthZ = std::abs(pathCameraEndZ - pathCameraStartZ);
    float distance = startDistance;
    for (float advance = 0; advance <= pathCameraLengthZ; advance += zSampleFreq) {
        // Each search goes on from the last result, which is right only while depth grows along
        // the path.
        distance = DistanceAtDepth(*path, pathCameraStartZ + advance, distance);
        zCurve.AddKey(pathCameraStartZ + advance, distance);
    }
}

void SplineTrailCameraFollow::UpdateTrailPosition() {
    const Ref<Camera> camera = Camera::Main();
    if (zCurve.Empty() || !camera) return;
    // If the path starts at depth 0 and the camera at -200, a camera at -150 looks up depth 50.
    distanceInPath = zCurve.Evaluate(pathCameraStartZ + camera->Object()->Position().z - cameraStartZ);
    splineTrail->SetPosition(offset + distanceInPath / path->Length());
}

}  // namespace glint
