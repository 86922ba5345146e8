/// Fits the level's cameras to the shape of the screen.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Camera;

class CameraSizeController final : public Component {
public:
    static constexpr float maxAspect = 1.7777778f;
    static constexpr float minAspect = 1.3333334f;

    Ref<Camera> ortographicCamera, perspectiveCamera;
    float maxAspectSize = 5.761809f, maxAspectPosition = 9.98f, maxAspectDepth = -21.08f;
    float minAspectSize = 6.31f, minAspectPosition = 9.43f, minAspectDepth = -22.71f;
    /// Off, the cameras stay where they are.
    bool allowChange = true;

    static void Describe(TypeBuilder<CameraSizeController>& type);

    /// The board camera's fitting, to which a zoom returns. It outlasts the scene.
    static float ortographicCameraSize();
    static Vec3 ortographicCameraPosition();

    /// The rule for any value that depends on the screen's shape: the first at 16:9, the second at 4:3, and along
    /// the same line in between and beyond.
    static float GetParamValue(float actualAspectRatio, float maxAspectParam, float minAspectParam);

    void UpdateOrtographicPositionAndSize();
    void ChangeOrtographicCamera();
    void ChangePerspectiveCamera();

private:
    void OnCreate() override;
    void OnFrame() override;
    void FitCameras();

    float previousAspect = 0;
};

/// The same rule for the camera that films a dialog's creatures; it acts only when asked.
class FlurriksCameraResizer final : public Component {
public:
    Ref<Camera> flurriksCamera;
    float maxAspect = CameraSizeController::maxAspect, maxAspectPosition = 9.98f, maxAspectDepth = -21.08f;
    float minAspect = CameraSizeController::minAspect, minAspectPosition = 9.43f, minAspectDepth = -22.71f;

    static void Describe(TypeBuilder<FlurriksCameraResizer>& type);

    float GetParamValue(float actualAspectRatio, float maxAspectParam, float minAspectParam) const;
    void ChangeFlurriksCamera(float aspect);
};

}  // namespace glint
