/// The place of one level on the map. It carries a pedestal only while it is near the camera.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class FacebookUser;
class ResizableMapButton;
class SplineBase;

class LevelNode final : public Component {
public:
    /// Nodes with the same pedestal template share a pool.
    Template buttonPrefab;
    int branch = 0;
    int number = 0;  ///< From 1 along the branch.
    Ref<SplineBase> path;
    float distance = 0;
    float cameraExtraOffset = 0;
    /// How a marker makes way once the level has been won.
    bool indicatorOnSide = false, indicatorLeft = false;
    Vec3 indicatorOffset;

    /// The pedestal or gate that stands here now, or none.
    Ref<SceneObject> instantiatedButton;
    /// Whose markers belong here. The records must outlive the map.
    std::vector<const FacebookUser*> users;

    static void Describe(TypeBuilder<LevelNode>& type);

    Ref<ResizableMapButton> Button() const;
    /// Keeps the node's height.
    void SetPositionAtDistance(float along);
    void UpdateNodePosition() { SetPositionAtDistance(distance); }
};

}  // namespace glint
