/// The title cover that the map shows on its first entry of a run, and the camera's tilt from it down to the road.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class Camera;

/// Destroys its object when the cover ends, which on later entries is shortly after the start.
class CoverCameraAnimation final : public Component {
public:
    Ref<Camera> mainCamera;
    Ref<SceneObject> cameraScrollCanvas;  ///< Switched off while the cover stands.
    Curve animationCurve{Ease::InOutSine};
    Ref<SceneObject> FacebookButton, PlayButton;
    /// Kept square to the camera, as its flat pieces sort by depth and would shuffle when seen at a slant.
    Ref<SceneObject> view;
    float startingAngle = -40;
    float endAngle = 0;
    float transitionTime = 5;
    /// Seconds into the tilt; both must be less than `transitionTime`.
    float allowScrollTime = 3, checkDailySendLivesTime = 4;

    static void Describe(TypeBuilder<CoverCameraAnimation>& type);

    static bool& inCover();
    /// From the press of play until the cover ends.
    static bool& transitioning();
    /// Whether the cover is still to be shown.
    static bool& firstRun();
    static bool& printBtn();

    void PlayButtonClicked();
    void BroadcastCoverAnimationEnded();

private:
    void OnCreate() override;
    void OnStart() override;
    void Show();
    void Skip();
    Routine AnimateCoverCamera(float seconds);
    void SetPitch(float degrees);

    bool playButtonAlreadyClicked = false;
    Vec3 _cameraAngles;
};

}  // namespace glint
