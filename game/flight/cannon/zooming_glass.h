/// The magnifier that a long press opens over the place where the shot will hit.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Camera;
class Image;
class RawImage;
class Widget;
class TrajectoryDrawer;

class ZoomingGlass final : public Component {
public:
    float magnifyingPower = 2;
    float size = 1;
    /// The lens as a whole, the picture in it, and its frame.
    Ref<SceneObject> zoomingGlass;
    Ref<RawImage> renderTexture;
    Ref<Image> border;
    Ref<Camera> zoomingCamera;
    Ref<TrajectoryDrawer> cannonReference;
    float followSpeed = 10;
    /// The cannon's dynamic precision above which a drag closes the lens.
    float speedThreshold = 10;
    /// The quiet seconds after which it then shows again.
    float timeToReappear = 1;
    /// It hides while the indicator is lower than this.
    float floorHeight = 0;

    /// Tuning for a lens that opens under a resting mouse; nothing reads it.
    float mouseTimeToAppear = 0.5f, mouseTimeToDissapear = 0.8f, mouseSensitivity = 12, mouseSpeedThreshold = 7;

    static void Describe(TypeBuilder<ZoomingGlass>& type);
    /// Whether a lens is showing, which slows the aim.
    static bool visible() { return static_cast<bool>(_showing); }

    Ref<SceneObject> hitIndicator() const;
    void ActivateZoomIn();
    void Deactivate();
    /// Opens it by as much as the finger presses.
    void OnForceTouchInProgress(float pressureRatio, float pressureDuration, bool stable);
    Routine AnimateAlpha(float target);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLongPress();
    void OnFingerMoved(const Vec3& delta);
    void OnFingerDown() { touched = true; }
    void OnFingerUp() { Deactivate(); }

    bool CanOpen() const;
    Vec2 PlaceOverIndicator() const;
    void FadeTo(float target);
    void ShowAlpha(float value);

    static inline Ref<ZoomingGlass> _showing;

    Ref<Widget> rect, canvasRect;
    float alpha = 0;
    /// Moving the finger winds it back.
    float activeTime = 0;
    bool active = false, fix = false, touched = false;
};

/// Gives the lens a cheaper shader on the weakest devices.
class ZoomingGlassOptimization final : public Component {
    void OnCreate() override;
};

}  // namespace glint
