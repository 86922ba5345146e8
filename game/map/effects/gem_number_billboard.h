/// Turns a level's number or stars towards the map camera as it is dragged.
#pragma once

#include "engine/scene/component.h"

namespace glint {

/// Stands still at the lowest quality.
class GemNumberBillboard final : public Component {
public:
    /// None: the main camera.
    Ref<SceneObject> cameraTransform;
    /// Degrees added to the yaw.
    float rotationOffset = 0;
    /// Stars pitch towards the camera as well; numbers lean sideways instead.
    bool rotateInX = false;
    /// Stars keep their height.
    bool noModifyStars = false;
    /// The sideways distance at which a number leans fully.
    float maxDistanceX = 21;
    /// The depth at which the effects are whole, and the further depth over which they fade.
    float minDistanceZ = 42;
    float maxDistanceZ = 49;

    static void Describe(TypeBuilder<GemNumberBillboard>& type);

    void UpdateBillboard();

private:
    void OnStart() override;
};

}  // namespace glint
