/*
 * Maps points between the world, the viewport and clip space, and keeps the set of enabled cameras
 * from which the main one and the drawing order are found. The mappings rest on two things: the
 * object's position and rotation, and `HalfExtentAt`, which holds the difference between
 * orthographic and perspective views. `MakeView` freezes the results into a `View` for drawing.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <set>

#include "engine/host/application.h"
#include "engine/render/texture.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

// Kept as a service of the world. The enabling hooks alone change it, so a disabled camera is
// found neither by `Main` nor by `All`.
struct LiveCameras {
    std::set<Ref<Camera>> all;
};

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    // Early, so that other components find the main camera in their own creation hooks.
    type.ExecutionOrder(-1000)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clears", &Camera::clears)
        .Field("backgroundColor", &Camera::backgroundColor);
}
GLINT_COMPONENT(Camera);

void Camera::OnEnable() { World::Service<LiveCameras>().all.insert(this); }

void Camera::OnDisable() { World::Service<LiveCameras>().all.erase(this); }

Ref<Camera> Camera::Main() {
    // With several tagged cameras the first in the set's order wins; `depth` plays no part.
    for (const Ref<Camera>& camera : World::Service<LiveCameras>().all) {
        if (camera->Object()->Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    const auto& live = World::Service<LiveCameras>().all;
    std::vector<Ref<Camera>> cameras(live.begin(), live.end());
    // False sorts before true, which puts cameras with a target first. Equal depths keep the order
    // of the set.
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return std::pair(!camera->target, camera->depth); });
    return cameras;
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Vec2(Screen::Width(), Screen::Height());
}

float Camera::Aspect() const { return _aspect > 0 ? _aspect : PixelSize().x / PixelSize().y; }

Vec2 Camera::HalfExtentAt(float distance) const {
    // An orthographic view is equally large at every distance. In perspective it grows: 60 degrees
    // at distance 10 give 10 * tan(30°), about 5.77.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = WorldToCamera() * Vec4(point, 1);
    const Vec2 half = HalfExtentAt(seen.z);
    // A perspective view has no extent at distance 0, so such a point is put in the middle instead
    // of dividing by zero. With a half extent of (10, 5), a point 5 to the right lands at 0.75.
    return {half.y == 0 ? Vec2(0.5f) : Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return CameraToWorld() * Vec4((Vec2(point) * 2.f - 1.f) * HalfExtentAt(point.z), point.z, 1);
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 slope(orthographic ? Vec2(0) : (point * 2.f - 1.f) * HalfExtentAt(1), 1);
    return {ViewportToWorld({point, nearClip}), Object()->Rotation() * glm::normalize(slope)};
}

Mat4 Camera::CameraToWorld() const {
    return glm::translate(Mat4(1), Object()->Position()) * glm::mat4_cast(Object()->Rotation());
}

Mat4 Camera::WorldToCamera() const {
    // The inverse of `CameraToWorld` without a general inversion: `translate` multiplies from the
    // right, so the position is taken off first and the rotation undone after.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object()->Rotation())), -Object()->Position());
}

Mat4 Camera::Projection() const {
    // A frustum is given by its sides on the near plane, hence the extent at that distance.
    const Vec2 half = HalfExtentAt(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

View Camera::MakeView() const {
    const Mat4 toWorld = CameraToWorld(), toView = WorldToCamera();
    return {.camera = this,
            .worldToView = toView,
            .worldToClip = Projection() * toView,
            .position = toWorld[3],
            .right = toWorld[0],
            .up = toWorld[1],
            .forward = toWorld[2],
            .pixelSize = PixelSize(),
            .orthographic = orthographic};
}

void Camera::AddBeforeCulling(Ref<Component> owner, std::function<void()> call) {
    _beforeCulling.emplace_back(owner, std::move(call));
}

void Camera::RunBeforeCulling() {
    std::erase_if(_beforeCulling, [](const auto& hook) { return !hook.first; });
    // Loops over a copy, since a call may add further hooks and so move the list. The owner is
    // tested again because an earlier call may have removed it.
    for (const auto& [owner, call] : std::vector(_beforeCulling)) {
        if (owner && owner->IsLive()) Guarded(*owner, call);
    }
}

}  // namespace glint
