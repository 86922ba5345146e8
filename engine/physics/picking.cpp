/*
 * Gathers ray hits from pick volumes and 2D colliders into one list sorted by distance, and builds
 * pointer presses and object lookup on it. A press is remembered in the World between frames, so
 * that its release can be compared with the object where it began.
 */
#include "engine/physics/picking.h"

#include <ranges>
#include <utility>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/pick_volume.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

struct Press {
    Ref<SceneObject> object;
};

std::optional<float> Intersect(const PlacedCollider& placed, const Ray& ray) {
    if (ray.direction.z == 0 || placed.outline.points.empty()) return std::nullopt;
    // The collider is a flat sheet at its object's z: from z -10 to a sheet at 0, a direction with
    // z 0.8 gives 12.5.
    const float distance = (placed.collider->Object()->Position().z - ray.origin.z) / ray.direction.z;
    if (distance < 0 || NearestSurfacePoint(placed.outline, Vec2(ray.At(distance))).distance > 0) return std::nullopt;
    return distance;
}

std::vector<PickHit> SeenAt(const Camera& camera, Vec2 screenPoint) {
    return Picking::RaycastAll(camera.ScreenRay(screenPoint), camera.cullingMask);
}

Ref<SceneObject> ListenerAt(Vec2 screenPoint) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // Cameras are asked from the last listed to the first, leaving out those with a target. Hits
    // without a listener are skipped, so they do not block a listener behind them.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->target) continue;
        for (const PickHit& hit : SeenAt(**camera, screenPoint)) {
            if (hit.object->Get<PressListener>()) return hit.object;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<PickHit> Picking::RaycastAll(const Ray& ray, LayerMask mask) {
    std::vector<PickHit> hits;
    const auto offer = [&](Ref<SceneObject> object, std::optional<float> distance) {
        if (distance && mask.Contains(object->Layer())) hits.push_back({object, *distance});
    };
    for (const Ref<PickVolume>& volume : PickVolume::All()) offer(volume->Object(), volume->Intersect(ray));
    for (const auto& [serial, placed] : PhysicsWorld::Get().colliders.All()) {
        offer(placed.collider->Object(), Intersect(placed, ray));
    }
    // Stable, so at equal distance pick volumes stay ahead of 2D colliders.
    std::ranges::stable_sort(hits, {}, &PickHit::distance);
    return hits;
}

void Picking::DispatchPresses() {
    Ref<SceneObject>& pressed = World::Service<Press>().object;
    if (Input::PointerPressed()) {
        pressed = ListenerAt(Input::PointerPosition());
        if (pressed) Notify<PressListener>(*pressed, [](PressListener& listener) { listener.OnPress(); });
    } else if (Input::PointerReleased()) {
        // Cleared before any check, so the press is over even when no listener is told.
        const Ref<SceneObject> object = std::exchange(pressed, nullptr);
        const Touch& touch = Input::Touches().front();
        // Pressing on one object and releasing over another sends no release to either.
        if (!object || touch.phase == TouchPhase::Canceled || ListenerAt(touch.position) != object) return;
        Notify<PressListener>(*object, [](PressListener& listener) { listener.OnReleaseOver(); });
    }
}

void ScreenRaycaster::Describe(TypeBuilder<ScreenRaycaster>& type) { type.Field("cameras", &ScreenRaycaster::cameras); }

Ref<SceneObject> ScreenRaycaster::ObjectAt(Vec2 screenPoint) const {
    // The first camera that sees anything decides, whether or not the object listens for presses.
    // A null entry, including a missing main camera, is skipped.
    for (const Ref<Camera>& camera : cameras.empty() ? std::vector{Camera::Main()} : cameras) {
        if (!camera) continue;
        const std::vector<PickHit> hits = SeenAt(*camera, screenPoint);
        if (!hits.empty()) return hits.front().object;
    }
    return nullptr;
}

GLINT_COMPONENT(ScreenRaycaster);

}  // namespace glint
