/*
 * Camera heights, depths and sizes are computed from the screen's aspect along a straight line
 * through two tuned points. The controller stores the board camera's result in a world service,
 * applies it from there, and offers it to others through the static getters. It refits only when
 * the aspect changes, so a zoom in between is left alone. The resizer shares the arithmetic but
 * has its own pair of aspects.
 */
#include "ui/fitting/camera_size_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

struct BoardCameraFitting {
    float size = 0;
    Vec3 position;
};

// `wide` and `narrow` must differ. With heights of 9.98 and 9.43, an aspect of 1.5556 gives 9.98 -
// 0.2222 * 0.55 / 0.4444 = 9.705, and an aspect of 2 goes beyond, to 10.255.
float AlongAspects(float aspect, float wide, float narrow, float atWide, float atNarrow) {
    return atWide + (aspect - wide) * (atWide - atNarrow) / (wide - narrow);
}

void Place(const Camera& camera, float y, float z) {
    camera.Object()->SetPosition({camera.Object()->Position().x, y, z});
}

}  // namespace

void CameraSizeController::Describe(TypeBuilder<CameraSizeController>& type) {
    using Self = CameraSizeController;
    type.Required("ortographicCamera", &Self::ortographicCamera)
        .Field("perspectiveCamera", &Self::perspectiveCamera)
        .Field("maxAspectSize", &Self::maxAspectSize)
        .Field("maxAspectPosition", &Self::maxAspectPosition)
        .Field("maxAspectDepth", &Self::maxAspectDepth)
        .Field("minAspectSize", &Self::minAspectSize)
        .Field("minAspectPosition", &Self::minAspectPosition)
        .Field("minAspectDepth", &Self::minAspectDepth)
        .Field("allowChange", &Self::allowChange);
}
GLINT_COMPONENT(CameraSizeController);

// Zero until a controller has been created for the first time.
float CameraSizeController::ortographicCameraSize() { return World::Service<BoardCameraFitting>().size; }

Vec3 CameraSizeController::ortographicCameraPosition() { return World::Service<BoardCameraFitting>().position; }

float CameraSizeController::GetParamValue(float actualAspectRatio, float maxAspectParam, float minAspectParam) {
    return AlongAspects(actualAspectRatio, maxAspect, minAspect, maxAspectParam, minAspectParam);
}

void CameraSizeController::OnCreate() {
    // Needed on its own: with `allowChange` off, the fitting below returns before it stores
    // anything, and the getters would have no values for this scene.
    UpdateOrtographicPositionAndSize();
    FitCameras();
}

void CameraSizeController::OnFrame() {
    if (ortographicCamera->Aspect() != previousAspect) FitCameras();
}

void CameraSizeController::FitCameras() {
    // Noted even with `allowChange` off, so switching that on shows only at the next change of
    // shape or at a direct call of the two methods below.
    previousAspect = ortographicCamera->Aspect();
    ChangeOrtographicCamera();
    ChangePerspectiveCamera();
}

void CameraSizeController::UpdateOrtographicPositionAndSize() {
    const float aspect = ortographicCamera->Aspect();
    Vec3 position = ortographicCamera->Object()->Position();
    // Only the height is fitted; x and z stay the camera's own.
    position.y = GetParamValue(aspect, maxAspectPosition, minAspectPosition);
    World::Service<BoardCameraFitting>() = {GetParamValue(aspect, maxAspectSize, minAspectSize), position};
}

void CameraSizeController::ChangeOrtographicCamera() {
    if (!allowChange || !ortographicCamera) return;
    UpdateOrtographicPositionAndSize();
    ortographicCamera->orthographicSize = ortographicCameraSize();
    ortographicCamera->Object()->SetPosition(ortographicCameraPosition());
}

void CameraSizeController::ChangePerspectiveCamera() {
    if (!allowChange || !perspectiveCamera) return;
    // The board camera's aspect serves both, which keeps them at one height. Here the depth does
    // the work of the size: -22.71 at 4:3 and -21.08 at 16:9 by default.
    const float aspect = ortographicCamera->Aspect();
    Place(*perspectiveCamera, GetParamValue(aspect, maxAspectPosition, minAspectPosition),
          GetParamValue(aspect, maxAspectDepth, minAspectDepth));
}

void FlurriksCameraResizer::Describe(TypeBuilder<FlurriksCameraResizer>& type) {
    using Self = FlurriksCameraResizer;
    type.Field("flurriksCamera", &Self::flurriksCamera)
        .Field("maxAspect", &Self::maxAspect)
        .Field("maxAspectPosition", &Self::maxAspectPosition)
        .Field("maxAspectDepth", &Self::maxAspectDepth)
        .Field("minAspect", &Self::minAspect)
        .Field("minAspectPosition", &Self::minAspectPosition)
        .Field("minAspectDepth", &Self::minAspectDepth);
}
GLINT_COMPONENT(FlurriksCameraResizer);

float FlurriksCameraResizer::GetParamValue(float actualAspectRatio, float maxAspectParam, float minAspectParam) const {
    return AlongAspects(actualAspectRatio, maxAspect, minAspect, maxAspectParam, minAspectParam);
}

void FlurriksCameraResizer::ChangeFlurriksCamera(float aspect) {
    if (!flurriksCamera) return;
    Place(*flurriksCamera, GetParamValue(aspect, maxAspectPosition, minAspectPosition),
          GetParamValue(aspect, maxAspectDepth, minAspectDepth));
}

}  // namespace glint
