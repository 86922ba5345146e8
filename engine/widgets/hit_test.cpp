/*
 * Answers what lies under a pixel by listing the objects of the shown canvases from back to front
 * and testing them in reverse. Buttons and labels are found by trying sample pixels on each widget
 * against that same list. A button must win the hit test at a pixel, while a label needs only to
 * be unclipped there.
 */
#include "engine/widgets/hit_test.h"

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/input_dispatcher.h"
#include "engine/widgets/label.h"

namespace glint {
namespace {

// Compared with the product of the group alphas and, for labels, the colour's own alpha.
constexpr float FAINTEST_VISIBLE = 0.05f;

struct Shown {
    Ref<SceneObject> object;
    Ref<Canvas> canvas;

    bool IsUnclippedAt(Vec2 pixel) const {
        // The walk starts at the parent, so an object's own clipping does not count against
        // itself, and it ends after testing the canvas's object. The object must lie in the
        // canvas's branch, or the walk would run past the root.
        for (Ref<SceneObject> above = object; above != canvas->Object();) {
            above = above->Parent();
            const bool clips = AnyEnabled(*above, &WidgetComponent::ClipsChildren);
            if (clips && !above->Get<Widget>()->ContainsScreenPoint(pixel)) return false;
        }
        return true;
    }

    bool Covers(Vec2 pixel) const { return object->Get<Widget>()->ContainsScreenPoint(pixel) && IsUnclippedAt(pixel); }
};

/// From the back to the front.
std::vector<Shown> AllOnScreen() {
    std::vector<Shown> all;
    for (const Ref<Canvas>& canvas : Canvas::AllShown()) {
        const Ref<Camera> camera = canvas->ViewCamera();
        // A camera that is off or draws into a target puts nothing on the screen. An overlay has
        // no camera and passes.
        if (camera && (!camera->IsLive() || camera->target)) continue;
        for (const Ref<SceneObject>& object : canvas->Contents()) all.push_back({object, canvas});
    }
    return all;
}

std::vector<Ref<SceneObject>> HitsAmong(const std::vector<Shown>& all, Vec2 pixel) {
    std::vector<Ref<SceneObject>> hits;
    for (auto shown = all.rbegin(); shown != all.rend(); ++shown) {
        if (AnyEnabled(*shown->object, &WidgetComponent::TakesTouches) && shown->Covers(pixel) &&
            CanvasGroup::AllAllow(*shown->object, &CanvasGroup::blocksTouches)) {
            hits.push_back(shown->object);
        }
    }
    return hits;
}

/// The first of a few pixels spread over the widget, its centre before all, that is on screen and passes the test.
std::optional<Vec2> FindPixel(const Widget& widget, auto&& passes) {
    const Rect area = widget.Area(), screen{{0, 0}, Vec2(Screen::Width(), Screen::Height())};
    // The centre comes first, then points a tenth in from the edges, nine at most. A widget that
    // shows only between these points is not found.
    for (const float y : {0.5f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.1f, 0.9f}) {
            const Vec2 pixel = widget.LocalToScreen(area.min + area.Size() * Vec2(x, y));
            if (screen.Contains(pixel) && passes(pixel)) return pixel;
        }
    }
    return {};
}

}  // namespace

std::vector<Ref<SceneObject>> WidgetsAt(Vec2 pixel) { return HitsAmong(AllOnScreen(), pixel); }

Ref<SceneObject> WidgetAt(Vec2 pixel) {
    const std::vector<Ref<SceneObject>> hits = WidgetsAt(pixel);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<TappableButton> TappableButtons() {
    // Without a dispatcher no tap is delivered, so no button counts.
    if (!InputDispatcher::Current()) return {};
    const std::vector<Shown> all = AllOnScreen();
    std::vector<TappableButton> buttons;
    for (const Shown& shown : all) {
        const Ref<Button> button = shown.object->Get<Button>();
        if (!button || !button->Answers() || CanvasGroup::AlphaOf(*shown.object) < FAINTEST_VISIBLE) continue;
        // The foremost hit may be a label or picture inside the button, so the search goes upwards
        // from it to the nearest listener. A child with a pointer listener of its own takes the
        // tap away from the button.
        const auto reachesButton = [&](Vec2 pixel) {
            const std::vector<Ref<SceneObject>> hits = HitsAmong(all, pixel);
            return !hits.empty() && NearestListening<PointerListener>(hits.front()) == shown.object;
        };
        if (const auto pixel = FindPixel(*button->GetWidget(), reachesButton)) buttons.push_back({button, *pixel});
    }
    return buttons;
}

std::vector<Ref<Label>> VisibleLabels() {
    std::vector<Ref<Label>> labels;
    for (const Shown& shown : AllOnScreen()) {
        const Ref<Label> label = shown.object->Get<Label>();
        if (!label || !label->IsLive() || label->text.empty()) continue;
        if (label->color.a * CanvasGroup::AlphaOf(*shown.object) < FAINTEST_VISIBLE) continue;
        // Covers ignores what is drawn in front, so a covered label still counts.
        if (FindPixel(*label->GetWidget(), [&](Vec2 pixel) { return shown.Covers(pixel); })) labels.push_back(label);
    }
    return labels;
}

}  // namespace glint
