/// Finding what lies along a camera's ray or under the pointer, among pick volumes and 2D colliders.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace glint {

class Camera;

/// The mix-in through which a component hears of presses on its object's collider or pick volume. Of the objects under
/// the pointer only the nearest that has such a component is told. Widgets hide nothing from it.
class PressListener {
public:
    virtual void OnPress() {}
    /// The press has ended over the same object.
    virtual void OnReleaseOver() {}

protected:
    ~PressListener() = default;
};

struct PickHit {
    Ref<SceneObject> object;
    float distance = 0;
};

namespace Picking {

/// Nearest first, one hit per shape. A 2D collider lies flat at its object's depth.
std::vector<PickHit> RaycastAll(const Ray& ray, LayerMask mask = LayerMask::All());

/// Calls the `PressListener`s. The runtime does this once per frame, after the input snapshot.
void DispatchPresses();

}  // namespace Picking

/// Tells which object a gesture is over, as seen by a list of cameras.
class ScreenRaycaster final : public Component {
public:
    /// Asked in order; when there is none, the main camera is.
    std::vector<Ref<Camera>> cameras;

    static void Describe(TypeBuilder<ScreenRaycaster>& type);

    Ref<SceneObject> ObjectAt(Vec2 screenPoint) const;
};

}  // namespace glint
