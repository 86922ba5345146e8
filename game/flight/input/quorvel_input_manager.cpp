/*
 * Passes raw finger events and recognised gestures on as signals, after finding out which object
 * lies under each gesture. One switch silences both kinds. Using the interface also sets a
 * hold-back flag, which changes how drags and taps are judged until it is released. The object
 * outlives its scene, so the cameras used for picking are registered and removed from outside.
 */
#include "flight/input/quorvel_input_manager.h"

#include "engine/host/log.h"
#include "engine/physics/picking.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr float HOLD_BACK_SECONDS = 0.3f;

}  // namespace

void QuorvelInputManager::Describe(TypeBuilder<QuorvelInputManager>& type) {
    // `Interact` schedules `EnableTouchesInScene` by this same string, so the two must be changed
    // together.
    type.Field("NotifyNullTap", &QuorvelInputManager::NotifyNullTap)
        .Method("EnableTouchesInScene", &QuorvelInputManager::EnableTouchesInScene);
}
GLINT_COMPONENT(QuorvelInputManager);

void QuorvelInputManager::OnCreate() {
    Object()->KeepAcrossScenes();
    raycaster = Object()->GetOrAdd<ScreenRaycaster>();
    Gestures::Get().anyGesture.Connect(this, &QuorvelInputManager::OnGesture);
    Gestures::Get().anyFinger.Connect(this, &QuorvelInputManager::OnFingerEvent);
}

// The switch is set before the signal, so a listener that reads it finds the new value.
void QuorvelInputManager::EnableTouches(bool enable) {
    enableTouches = enable;
    ToggleTouchesEnabled.Emit({enable});
}

void QuorvelInputManager::OnFingerEvent(const FingerEvent& event) {
    if (!enableTouches) return;
    switch (event.kind) {
        case FingerEventKind::Down: return FingerDown.Emit({event});
        case FingerEventKind::Hover: return FingerHover.Emit({event});
        case FingerEventKind::Stationary: return FingerStationary.Emit({event});
        case FingerEventKind::Move: return FingerMove.Emit({event});
        case FingerEventKind::Up: return FingerUp.Emit({event});
    }
}

void QuorvelInputManager::OnGesture(const Gesture& gesture) {
    if (!enableTouches) return;
    const InputEventArgs args{gesture, raycaster->ObjectAt(gesture.position)};
    // Objects on these two layers count as interface, and all others that are hit as scene. With
    // nothing hit, both flags are false.
    const bool onInterface = args.selection && LayerMask::Of({"UI", "Messages"}).Contains(args.selection->Layer());
    const bool onScene = args.selection && !onInterface;

    // A drag over empty space passes too. During the hold-back it passes wherever it is.
    if (gesture.kind == GestureKind::Drag && (avoidTouchesInScene || !onInterface)) Drag.Emit(args);
    // The condition reads as: with nothing hit, or during the hold-back, `NotifyNullTap` decides;
    // otherwise the tap must be on a scene object. So a tap on a button is dropped normally, but
    // goes out during the hold-back if `NotifyNullTap` is set.
    if (gesture.kind == GestureKind::Tap && (!args.selection || avoidTouchesInScene ? NotifyNullTap : onScene)) {
        Tap.Emit(args);
    }
    // Swipes and pinches need a scene object under them and ignore the hold-back.
    if (gesture.kind == GestureKind::Swipe && onScene) Swipe.Emit(args);
    if (gesture.kind == GestureKind::Pinch && onScene) Pinch.Emit(args);
}

// The flag goes up before the signal, so gestures raised by or after the listeners are already
// held back. The release is called 0.3 seconds later.
void QuorvelInputManager::Interact(const Signal<const UIInputEventArgs&>& signal, const UIInputEventArgs& args) {
    avoidTouchesInScene = true;
    signal.Emit(args);
    Schedule("EnableTouchesInScene", HOLD_BACK_SECONDS);
}

// Schedules no release of its own, as the drag may last longer than that delay.
void QuorvelInputManager::UIOnDrag(const UIInputEventArgs& args) {
    avoidTouchesInScene = true;
    UIDrag.Emit(args);
}

// Needs a live camera, as its name is logged first. A camera that is already registered isn't
// added twice.
void QuorvelInputManager::AddNewCameraForRaycast(Ref<Camera> camera) {
    Log::Info("--- SetNewCamera: {}", camera->Object()->Name());
    if (std::ranges::count(raycaster->cameras, camera) > 0) return;
    CleanNullCameras();
    raycaster->cameras.push_back(camera);
}

void QuorvelInputManager::RemoveCameraForRaycast(Ref<Camera> camera) { std::erase(raycaster->cameras, camera); }

void QuorvelInputManager::RemoveCameraForRaycast(std::string_view tag) {
    // An object with the tag but without a camera changes nothing.
    if (const Ref<Camera> camera = Scenes::FindWithTag(tag)->Get<Camera>()) RemoveCameraForRaycast(camera);
}

// Cameras go away with their scenes while this list stays, so the dead references are cleared
// before a new one is added.
void QuorvelInputManager::CleanNullCameras() {
    std::erase_if(raycaster->cameras, [](Ref<Camera> camera) { return !camera; });
}

}  // namespace glint
