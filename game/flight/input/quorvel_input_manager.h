/// Offers gestures, finger phases and interface interactions as signals, leaving out what lands on the interface.
#pragma once

#include <string_view>

#include "core/singleton.h"
#include "engine/input/gestures.h"

namespace glint {

class Camera;
class ScreenRaycaster;

struct InputEventArgs {
    Gesture gesture;
    /// The object under it, or none.
    Ref<SceneObject> selection;
};

struct InputFingerEventArgs {
    FingerEvent fingerEvent;
};

struct UIInputEventArgs {
    Ref<SceneObject> sender, target;
    Vec2 dragDelta;
};

struct TouchesEnabledEventArgs {
    bool enabled = true;
};

class QuorvelInputManager final : public PersistentSingleton<QuorvelInputManager> {
public:
    /// `CustomGesture` is for drawn shapes, which the recogniser has none of.
    Signal<const InputEventArgs&> Tap, Drag, Pinch, Swipe, CustomGesture;
    Signal<const InputFingerEventArgs&> FingerDown, FingerHover, FingerStationary, FingerMove, FingerUp;
    Signal<const UIInputEventArgs&> UIClick, UIPress, UIDoubleClick, UIPressEnded, UIDrag, UIDragEnd, UIDrop;
    Signal<const TouchesEnabledEventArgs&> ToggleTouchesEnabled;

    /// Raise `Tap` also over nothing, and while touches are held back.
    bool NotifyNullTap = false;

    static void Describe(TypeBuilder<QuorvelInputManager>& type);

    /// Switches all that comes from the recogniser.
    void EnableTouches(bool enable);
    bool isEnableTouches() const { return enableTouches; }
    void EnableTouchesInScene() { avoidTouchesInScene = false; }

    /// Each holds back taps on the scene for a moment; a drag does so until it ends.
    void UIOnClick(const UIInputEventArgs& args) { Interact(UIClick, args); }
    void UIOnDoubleClick(const UIInputEventArgs& args) { Interact(UIDoubleClick, args); }
    void UIOnPress(const UIInputEventArgs& args) { Interact(UIPress, args); }
    void UIOnPressEnded(const UIInputEventArgs& args) { Interact(UIPressEnded, args); }
    void UIOnDragEnd(const UIInputEventArgs& args) { Interact(UIDragEnd, args); }
    void UIOnDrop(const UIInputEventArgs& args) { Interact(UIDrop, args); }
    void UIOnDrag(const UIInputEventArgs& args);

    /// The cameras through which the object under a finger is found.
    void AddNewCameraForRaycast(Ref<Camera> camera);
    void RemoveCameraForRaycast(Ref<Camera> camera);
    void RemoveCameraForRaycast(std::string_view tag);
    void CleanNullCameras();

private:
    void OnCreate() override;
    void OnGesture(const Gesture& gesture);
    void OnFingerEvent(const FingerEvent& event);
    void Interact(const Signal<const UIInputEventArgs&>& signal, const UIInputEventArgs& args);

    Ref<ScreenRaycaster> raycaster;
    bool enableTouches = true;
    bool avoidTouchesInScene = false;
};

}  // namespace glint
