/// Frames the level camera for a character's intro, and puts it back afterwards.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class Camera;

/// `None` only shifts the view down a little, on screens wider than 4:3.
enum class Zoom { None, PumboSummer, Flurriks, Muskel };

class PresentationCameraUtil final : public Component {
public:
    /// The shift at 16:9.
    float posYFix = 1.136986f;
    Curve animationCurve{Ease::InOutSine};
    /// Of the present move.
    float animationDuration = 1.6f;
    float pumboDuration = 1.6f;
    Vec3 pumboZoomInPos;
    float pumboZoomInSize = 3;
    float vessaDuration = 1.6f;
    Vec3 vessaZoomInPos;
    float vessaZoomInSize = 3;
    float muskelDuration = 1.6f;
    Vec3 muskelZoomInPos;
    float muskelZoomInSize = 3;

    static void Describe(TypeBuilder<PresentationCameraUtil>& type);

    void MoveCamera(Zoom zoom);
    /// Does nothing unless the camera has been moved.
    void RestoreCamera();

private:
    struct Framing {
        Vec3 position;
        float size;
        float duration;
    };

    void OnCreate() override;
    Routine Move(Zoom zoom);
    void Shift();
    Framing FramingOf(Zoom zoom) const;
    Routine Restore();
    /// 0 is the view before the zoom.
    void BlendTowards(const Vec3& position, float size, float amount);

    Ref<Camera> myCamera;
    float posYBackup = 0;
    bool cameraMoved = false;
    bool cameraZoomedIn = false;
    Vec3 posPreZoom;
    float sizePreZoom = 0;
};

}  // namespace glint
