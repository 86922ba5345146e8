/*
 * Fits outermost canvases to their view, lays them out and draws their objects. LayOutAll handles
 * the enabled canvases that have no outer one, AllShown lists those that draw themselves in
 * drawing order, and Draw walks down a branch, carrying alpha and press scale along. A nested
 * canvas is drawn by its parent's walk unless it overrides sorting; IsDrawnWithParent and
 * DrawsItself must agree on this, or a canvas would be drawn twice or not at all. Mode and camera
 * come from the outermost canvas.
 */
#include "engine/widgets/canvas.h"

#include <glm/ext/matrix_transform.hpp>
#include <utility>

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"

namespace glint {
namespace {

/// Ahead of widgets, which take their size from it.
constexpr int EXECUTION_ORDER = -910;

struct EnabledCanvases {
    std::vector<Ref<Canvas>> list;
};

std::vector<Ref<Canvas>>& Enabled() { return World::Service<EnabledCanvases>().list; }

bool IsDrawnWithParent(const SceneObject& child) {
    if (!child.IsSelfActive()) return false;
    // A disabled nested canvas hides its whole branch: the parent's walk skips it here, and it is
    // not in the enabled list either.
    const Ref<Canvas> nested = child.Get<Canvas>();
    return !nested || (nested->IsEnabled() && !nested->overrideSorting);
}

void CollectContents(SceneObject& object, std::vector<Ref<SceneObject>>& contents) {
    // An object comes before its children, the same order in which DrawBranch draws them.
    contents.push_back(&object);
    for (const Ref<SceneObject>& child : object.Children()) {
        if (IsDrawnWithParent(*child)) CollectContents(*child, contents);
    }
}

/// A pressed button shrinks only in the picture, which leaves its transform to animators and its touch area whole.
Mat4 PressOf(const SceneObject& object) {
    const Ref<Button> button = object.Get<Button>();
    if (!button || button->PressScale() == 1) return Mat4(1);
    const Vec3 centre = object.ToWorld({button->GetWidget()->Area().Center(), 0});
    // Scales about the centre of the button: at 0.93 a point 100 units away is drawn 93 units
    // away, and the centre stays put.
    return glm::translate(glm::scale(glm::translate(Mat4(1), centre), Vec3(button->PressScale())), -centre);
}

void DrawBranch(DrawQueue& queue, const SceneObject& object, float alpha, Mat4 press) {
    alpha *= CanvasGroup::OwnAlpha(object);
    // Alpha multiplies down the branch, so at 0 no descendant could show and the walk stops.
    if (alpha <= 0) return;
    press *= PressOf(object);
    // The press matrix works in world space, so it goes to the left. Being passed on to the
    // children, it shrinks everything on the button with it.
    const Mat4 toWorld = press * object.LocalToWorld();
    ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) { graphic.Draw(queue, toWorld, alpha); });

    // The clip is pushed after the object's own graphics, so it limits only the children.
    const bool clips = AnyEnabled(object, &WidgetComponent::ClipsChildren);
    if (clips) queue.PushClip(object.Get<Widget>()->Area(), toWorld);
    for (const Ref<SceneObject>& child : object.Children()) {
        if (IsDrawnWithParent(*child)) DrawBranch(queue, *child, alpha, press);
    }
    if (clips) queue.PopClip();
}

/// Cameras draw by rising depth, and the overlay pass comes last.
auto CameraRank(const Ref<Canvas>& canvas) {
    const Ref<Camera> camera = canvas->ViewCamera();
    // The id keeps canvases of one camera together even when several cameras share a depth;
    // AllShown relies on that to find its runs.
    return std::pair(camera ? camera->depth : INFINITY, camera ? camera.Id() : 0);
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Extends<Drawable>()
        .ExecutionOrder(EXECUTION_ORDER)
        .Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("distance", &Canvas::distance)
        .Field("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Enabled().push_back(this);
    GetWidget();
    // An outermost canvas has its size from the start, without waiting for the next LayOutAll.
    if (!Outer()) FitToView();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Enabled(), this);
}

void Canvas::LayOutAll() {
    // Walks a copy, so the loop stays valid if layout code enables or disables a canvas and
    // thereby changes the list.
    for (const Ref<Canvas>& canvas : std::vector(Enabled())) {
        if (!canvas || canvas->Outer()) continue;
        Guarded(*canvas, [&] {
            canvas->FitToView();
            LayOut(*canvas->Object());
        });
    }
}

std::vector<Ref<Canvas>> Canvas::AllShown() {
    std::vector<Ref<Canvas>> shown = Enabled();
    std::erase_if(shown, [](const Ref<Canvas>& canvas) { return !canvas->DrawsItself(); });
    std::ranges::stable_sort(shown, {}, CameraRank);
    // Those of one camera in the order in which it draws them.
    for (auto run = shown.begin(); run != shown.end();) {
        // The sort has put canvases of one camera side by side, so a run ends where the camera
        // changes.
        const auto end = std::find_if(
            run, shown.end(), [&](const Ref<Canvas>& canvas) { return canvas->ViewCamera() != (*run)->ViewCamera(); });
        const Ref<Camera> camera = (*run)->ViewCamera();
        std::vector<Drawable*> ordered;
        for (auto canvas = run; canvas != end; ++canvas) ordered.push_back(canvas->Get());
        Drawable::Sort(ordered, camera ? camera->MakeView() : View{});
        // Puts the sorted canvases back into the same slots. This also moves run to end, which is
        // what advances the outer loop.
        for (Drawable* canvas : ordered) *run++ = static_cast<Canvas*>(canvas);
    }
    return shown;
}

void Canvas::FitToView() {
    if (mode == CanvasMode::World) return;
    const Ref<Camera> eye = ViewCamera();
    const Vec2 pixels(Screen::Width(), Screen::Height());
    const Ref<Widget> widget = GetWidget();
    widget->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    // The height in canvas units is fixed and the width follows the aspect: a 1600 by 800 view is
    // twice HEIGHT wide.
    widget->SetSizeDelta({HEIGHT * (eye ? eye->Aspect() : pixels.x / pixels.y), HEIGHT});

    const Ref<SceneObject> object = Object();
    float height = pixels.y;
    if (eye) {
        // The height visible at the canvas's distance. With a field of view of 90 degrees and a
        // distance of 10 it is 2 * 10 * tan(45°) = 20.
        height = 2 * (eye->orthographic ? eye->orthographicSize : distance * std::tan(Radians(eye->fieldOfView / 2)));
    }
    // Without a camera one world unit is one pixel, so an 800 by 600 screen puts the centre at
    // (400, 300, 0). ScreenRay and WorldToScreen count on this.
    object->SetPosition(eye ? eye->ViewportToWorld({0.5f, 0.5f, distance}) : Vec3(pixels / 2.f, 0));
    object->SetRotation(eye ? eye->Object()->Rotation() : Quat());
    const float inherited = object->Parent() ? object->Parent()->WorldScale().y : 1;
    // Dividing by the parent's scale cancels it, so under a parent of scale 2 the local scale is
    // halved. A parent scale of 0 would divide by zero.
    object->SetLocalScale(inherited == 0 ? 0 : height / HEIGHT / inherited);
}

Ref<Canvas> Canvas::Outer() const {
    // The search begins at the parent, so a canvas is never its own outer one.
    const Ref<SceneObject> parent = Object()->Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

Ref<Canvas> Canvas::Root() const {
    const Ref<Canvas> outer = Outer();
    return outer ? outer->Root() : Get<Canvas>();
}

bool Canvas::DrawsItself() const {
    for (Ref<Canvas> outer = Outer(); outer; outer = outer->Outer()) {
        // Inside another canvas it needs overrideSorting, and one disabled canvas anywhere above
        // hides it.
        if (!overrideSorting || !outer->IsEnabled()) return false;
    }
    return true;
}

Ref<Camera> Canvas::ViewCamera() const {
    const Ref<Canvas> root = Root();
    if (root->mode == CanvasMode::Overlay) return nullptr;
    return root->camera ? root->camera : Camera::Main();
}

Ray Canvas::ScreenRay(Vec2 pixel) const {
    const Ref<Camera> eye = ViewCamera();
    return eye ? eye->ScreenRay(pixel) : Ray{{pixel, 0}, {0, 0, 1}};
}

Vec2 Canvas::WorldToScreen(const Vec3& point) const {
    const Ref<Camera> eye = ViewCamera();
    return eye ? eye->WorldToScreen(point) : point;
}

std::vector<Ref<SceneObject>> Canvas::Contents() const {
    std::vector<Ref<SceneObject>> contents;
    CollectContents(*Object(), contents);
    return contents;
}

bool Canvas::IsSeenIn(const View& view) const {
    if (!DrawsItself()) return false;
    const Ref<Canvas> root = Root();
    // A world canvas with no camera of its own may show in any view, so it is tested like other
    // drawables, not against the main camera that ViewCamera would return.
    const bool anyCamera = root->mode == CanvasMode::World && !root->camera;
    return anyCamera ? Drawable::IsSeenIn(view) : ViewCamera() == view.camera;
}

void Canvas::Draw(DrawQueue& queue) {
    const Ref<SceneObject> parent = Object()->Parent();
    // The walk starts at this object, so the alpha of the groups above it has to be brought in
    // here.
    DrawBranch(queue, *Object(), parent ? CanvasGroup::AlphaOf(*parent) : 1, Mat4(1));
}

GLINT_COMPONENT(Canvas);

}  // namespace glint
