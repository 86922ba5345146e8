/*
 * Ties a level's place on the map to the pedestal standing there and to the curve it lies on.
 * `Button` reads through `instantiatedButton`, so it gives null while the node is bare, and the
 * position is derived from `path` and a distance.
 */
#include "map/nodes/level_node.h"

#include "engine/scene/type_builder.h"
#include "flight/curves/spline_base.h"
#include "map/nodes/map_button.h"

namespace glint {

void LevelNode::Describe(TypeBuilder<LevelNode>& type) {
    type.Field("buttonPrefab", &LevelNode::buttonPrefab)
        .Field("branch", &LevelNode::branch)
        .Field("number", &LevelNode::number)
        .Field("path", &LevelNode::path)
        .Field("distance", &LevelNode::distance)
        .Field("cameraExtraOffset", &LevelNode::cameraExtraOffset)
        .Field("indicatorOnSide", &LevelNode::indicatorOnSide)
        .Field("indicatorLeft", &LevelNode::indicatorLeft)
        .Field("indicatorOffset", &LevelNode::indicatorOffset);
}
GLINT_COMPONENT(LevelNode);

Ref<ResizableMapButton> LevelNode::Button() const {
    return instantiatedButton ? instantiatedButton->Get<ResizableMapButton>() : nullptr;
}

void LevelNode::SetPositionAtDistance(float along) {
    constexpr float END_MARGIN = 0.1f;
    if (!path) return;
    // Kept 0.1 inside both ends: on a curve 50 long, 60 becomes 49.9 and 0 becomes 0.1.
    const Vec3 point =
        path->PositionAtDistancePrecise(std::max(END_MARGIN, std::min(along, path->Length() - END_MARGIN)));
    Object()->SetPosition({point.x, Object()->Position().y, point.z});
}

}  // namespace glint
