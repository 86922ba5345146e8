/*
 * Turns presses on the map into clicks, and sizes the buttons on nodes as the camera moves. A
 * release is checked for its length and for widgets in the way, then `NearestTo` picks the button
 * to click, which need not be the one that was pressed. Above `LOWEST` quality, camera drag
 * messages reach `OnMapDragged` and through it `UpdateTransform`, which derives the scale from the
 * ribbon's head and turns the pivot.
 */
#include "map/nodes/map_button.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/input_dispatcher.h"
#include "engine/widgets/scroll_view.h"
#include "flight/curves/spline_base.h"
#include "map/events.h"
#include "map/map_controller.h"
#include "map/screen/menu_controller.h"
#include "map/scroll/map_drag_linear.h"
#include "map/trails/spline_trail.h"

namespace glint {
namespace {

constexpr float LONG_PRESS_SECONDS = 0.8f;
constexpr float ANCHOR_HEIGHT = 0.8f;
/// How far past a button the ribbon's head is when the button appears, and when it is fully grown.
constexpr float GROWTH_START = 5, GROWTH_END = 22;

void HideShadows(const SceneObject& object) {
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->Name().find("Shadow") != std::string::npos) child->SetActive(false);
        HideShadows(*child);
    }
}

}  // namespace

void MapButton::Describe(TypeBuilder<MapButton>& type) { type.Field("interactable", &MapButton::interactable); }
GLINT_COMPONENT(MapButton);

bool MapButton::IsLowestQuality() { return AppConfig::Instance()->Quality == QualityLevel::LOWEST; }

void MapButton::OnStart() {
    if (!IsLowestQuality()) Messenger::AddListener(events::CameraDrag, this, &MapButton::OnMapDragged);
}

bool MapButton::OnClick(bool ignoreBlock) { return ignoreBlock || !MapController::blockMapButtons(); }

bool MapButton::TakesTapAt(Vec2 pixel) {
    const Ref<MapDragLinear> scroll = MapDragLinear::Instance;
    // A tap that ends a drag of the map is refused here. With no widget under the pixel the test
    // below holds for an empty list, and the tap passes.
    if (!InputDispatcher::Current() || !scroll || scroll->drag || !MenuController::menuShowed()) return false;
    // The map's own scroll view fills the screen, and is the only widget that lets a tap through.
    return std::ranges::all_of(WidgetsAt(pixel),
                               [&](Ref<SceneObject> hit) { return hit->IsWithin(*scroll->scrollRect->Object()); });
}

Vec2 MapButton::Anchor() const {
    return Camera::Main()->WorldToScreen(Object()->Position() + Vec3(0, ANCHOR_HEIGHT, 0));
}

Ref<MapButton> MapButton::NearestTo(Vec2 pixel) {
    Ref<MapButton> nearest;
    for (const PickHit& hit : Picking::RaycastAll(Camera::Main()->ScreenRay(pixel))) {
        const Ref<MapButton> button = hit.object->Get<MapButton>();
        // A button that is not interactable does not shield those behind it. On equal distances
        // the earlier hit stays.
        if (!button || !button->interactable) continue;
        if (!nearest || glm::distance(button->Anchor(), pixel) < glm::distance(nearest->Anchor(), pixel))
            nearest = button;
    }
    return nearest;
}

void MapButton::OnPress() { timeStamp = Time::PreciseReal(); }

void MapButton::OnReleaseOver() {
    const Vec2 pixel = Input::PointerPosition();
    // A hold of 0.8 seconds or more is no tap.
    if (Time::PreciseReal() - timeStamp >= LONG_PRESS_SECONDS || !TakesTapAt(pixel)) return;
    if (const Ref<MapButton> meant = NearestTo(pixel)) meant->OnClick(false);
}

// With `near` at 30, 31 ahead gives about 0.16, 32 gives 0.5 and 34 gives 1.
float MapButton::OpacityNear(float near, float ahead) { return glm::smoothstep(near, near + FADE_DEPTH, ahead); }

float MapButton::ScaleByCameraDistance() const {
    // At 105 away, half way between the limits, the result is 0.5 * 0.95 = 0.475.
    const float range = glm::distance(Object()->Position(), Camera::Main()->Object()->Position());
    return FOCUS_SCALE * InverseLerp(MAX_DISTANCE, MIN_DISTANCE, range);
}

void ResizableMapButton::Describe(TypeBuilder<ResizableMapButton>& type) {
    type.Extends<MapButton>().Required("pivot", &ResizableMapButton::pivot);
}
GLINT_COMPONENT(ResizableMapButton);

void ResizableMapButton::OnCreate() {
    // Must be read before the first `Resize`, which multiplies it: read later, it would hold a
    // scale that is already reduced.
    _defaultScale = Object()->LocalScale();
    if (IsLowestQuality()) HideShadows(*Object());
}

void ResizableMapButton::OnStart() {
    MapButton::OnStart();
    if (!IsLowestQuality()) UpdateTransform();
}

void ResizableMapButton::FindTrail() {
    for (const Ref<SplineTrail>& candidate : Scenes::FindAll<SplineTrail>()) {
        // Without a match `trail` stays null, and the next update searches again.
        if (candidate->Spline() == path) trail = candidate;
    }
}

void ResizableMapButton::UpdateTransform() {
    if (!path) return;
    if (!trail) FindTrail();
    if (trail) {
        // `Position` is a share of the curve's length. For a button at 100, a head at 105 gives
        // the factor 0, at 113.5 it gives 0.475 and at 122 the full 0.95.
        const float head = trail->Position() * path->Length();
        Resize(FOCUS_SCALE * InverseLerp(distance + GROWTH_START, distance + GROWTH_END, head));
    }
    FaceCamera();
}

void ResizableMapButton::Resize(float factor) { Object()->SetLocalScale(_defaultScale * factor); }

void ResizableMapButton::FaceCamera() { pivot->SetForward(Camera::Main()->Object()->Parent()->Forward()); }

}  // namespace glint
