/*
 * Each frame, these components read a position, size or slider value from elsewhere and write it
 * to their own object, overwriting whatever else was set there. Widgets are placed through the
 * main camera's viewport: a point there runs from 0 to 1 across the picture, and multiplied by the
 * root canvas's size it becomes an anchored position. Those with an optional reference leave their
 * object alone without one.
 */
#include "ui/fitting/followers.h"

#include "core/bus/messenger.h"
#include "core/events.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/slider.h"

namespace glint {
namespace {

constexpr float UNDO_TUTORIAL_ASPECT = 1.778646f;

Vec2 ViewportPoint(const SceneObject& object) { return Camera::Main()->WorldToViewport(object.Position()); }

// A reference at (0.5, 0.25) of the view gives (800, 225) on a canvas of 1600 by 900. Its size is
// taken over unscaled, so both canvases must share one unit.
void Cover(Widget& widget, const Widget& reference) {
    widget.SetAnchoredPosition(ViewportPoint(*reference.Object()) * widget.RootCanvas()->Size());
    widget.SetSizeDelta(reference.Size());
}

}  // namespace

GLINT_COMPONENT(CopyMainCameraSize);

void CopyMainCameraSize::OnCreate() { myCamera = Get<Camera>(); }

void CopyMainCameraSize::OnFrame() {
    if (const Ref<Camera> main = Camera::Main()) myCamera->orthographicSize = main->orthographicSize;
}

GLINT_COMPONENT(FollowMainCamera);

void FollowMainCamera::OnStart() {
    mainCamera = Camera::Main();
    // A new level brings its own camera, which replaces the one noted at start.
    Messenger::AddListener(events::LevelLoaded, this, [this](Ref<Camera> camera) { mainCamera = camera; });
}

void FollowMainCamera::OnFrame() {
    if (mainCamera) Object()->SetPosition(mainCamera->Object()->Position());
}

GLINT_COMPONENT(ParentUIToMainCamera);

// Noted once, so a later change of parent is not followed.
void ParentUIToMainCamera::OnStart() { parent = Object()->Parent(); }

void ParentUIToMainCamera::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Ref<Canvas> canvas = parent->GetInParents<Canvas>();
    // Without a canvas above it, the parent's position is taken to be in pixels already.
    const Vec2 pixel = canvas ? canvas->WorldToScreen(parent->Position()) : parent->Position2D();
    // The depth passed is 0, which suits an orthographic camera, where depth does not shift x and
    // y.
    Object()->SetPosition({Vec2(camera->ScreenToWorld({pixel, 0})), 0});
}

void AnchorImagePosToObject::Describe(TypeBuilder<AnchorImagePosToObject>& type) {
    type.Field("anchor", &AnchorImagePosToObject::anchor).Field("undoTutorial", &AnchorImagePosToObject::undoTutorial);
}
GLINT_COMPONENT(AnchorImagePosToObject);

void AnchorImagePosToObject::OnFrame() {
    if (!anchor) return;
    const Ref<Widget> widget = Get<Widget>();
    Vec2 canvasSize = widget->RootCanvas()->Size();
    // At a height of 768 the width counts as 1366, so a point in the middle of the view lands at
    // 683.
    if (undoTutorial) canvasSize.x = canvasSize.y * UNDO_TUTORIAL_ASPECT;
    widget->SetAnchoredPosition(ViewportPoint(*anchor) * canvasSize);
}

void SetPosAndScaleUIByReferenceRect::Describe(TypeBuilder<SetPosAndScaleUIByReferenceRect>& type) {
    type.Field("referenceRect", &SetPosAndScaleUIByReferenceRect::referenceRect);
}
GLINT_COMPONENT(SetPosAndScaleUIByReferenceRect);

void SetPosAndScaleUIByReferenceRect::OnFrame() {
    if (referenceRect) Cover(*Get<Widget>(), *referenceRect);
}

void SetPosAndScaleUIByTagRect::Describe(TypeBuilder<SetPosAndScaleUIByTagRect>& type) {
    type.Field("tagName", &SetPosAndScaleUIByTagRect::tagName);
}
GLINT_COMPONENT(SetPosAndScaleUIByTagRect);

void SetPosAndScaleUIByTagRect::OnStart() {
    // Looked up once: the tagged object must exist by now, or this widget is never moved.
    if (const Ref<SceneObject> tagged = Scenes::FindWithTag(tagName)) referenceRect = tagged->Get<Widget>();
}

void SetPosAndScaleUIByTagRect::OnFrame() {
    if (!referenceRect) return;
    Cover(*Get<Widget>(), *referenceRect);
    Object()->SetLocalScale(referenceRect->Object()->LocalScale());
}

void MoveWithSlider::Describe(TypeBuilder<MoveWithSlider>& type) {
    type.Required("slider", &MoveWithSlider::slider).Required("maxPos", &MoveWithSlider::maxPos);
}
GLINT_COMPONENT(MoveWithSlider);

void MoveWithSlider::OnStart() {
    // Read before the first frame moves them; taken later, the starting point would creep along
    // with the widget.
    minAnchorMin = Get<Widget>()->AnchorMin();
    minAnchorMax = Get<Widget>()->AnchorMax();
    maxAnchorMin = maxPos->AnchorMin();
    maxAnchorMax = maxPos->AnchorMax();
}

void MoveWithSlider::OnFrame() {
    // A share of 0.25 between anchors at 0.1 and 0.9 gives 0.3.
    const float share = slider->NormalizedValue();
    Get<Widget>()->SetAnchors(Lerp(minAnchorMin, maxAnchorMin, share), Lerp(minAnchorMax, maxAnchorMax, share));
}

}  // namespace glint
