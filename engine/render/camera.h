/// A point of view on the world. It looks along its object's +z.
#pragma once

#include <functional>

#include "engine/math/math.h"
#include "engine/render/assets.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace glint {

/// Screen points are pixels from the bottom left, viewport points fractions of the same; in both, z is the distance
/// in front of the camera in world units.
class Camera final : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  ///< Half the height of the view.
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float nearClip = 0.3f, farClip = 1000;
    float depth = 0;  ///< Cameras draw in rising order of this, those with a target first.
    LayerMask cullingMask = LayerMask::All();
    bool clears = true;  ///< False: draws over the earlier cameras.
    Color backgroundColor{0, 0, 0, 1};
    TexturePtr target;  ///< A `Texture::Target` to draw into in place of the screen.

    static void Describe(TypeBuilder<Camera>& type);
    /// The enabled camera tagged "MainCamera", or none.
    static Ref<Camera> Main();
    /// The enabled cameras, in drawing order.
    static std::vector<Ref<Camera>> All();

    Vec2 PixelSize() const;
    /// Width over height: that of the screen or target, unless one was set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ViewportToScreen(Vec3 point) const { return point * Vec3(PixelSize(), 1); }
    Vec3 ScreenToViewport(Vec3 point) const { return point / Vec3(PixelSize(), 1); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    /// Starts on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(point / PixelSize()); }

    /// These ignore the object's scale.
    Mat4 CameraToWorld() const;
    Mat4 WorldToCamera() const;
    Mat4 Projection() const;
    View MakeView() const;

    /// Runs `call` each time before this camera draws, while `owner` is enabled. Never runs without a screen.
    void AddBeforeCulling(Ref<Component> owner, std::function<void()> call);
    void RunBeforeCulling();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height of what is seen at that distance.
    Vec2 HalfExtentAt(float distance) const;

    float _aspect = 0;
    std::vector<std::pair<Ref<Component>, std::function<void()>>> _beforeCulling;
};

}  // namespace glint
