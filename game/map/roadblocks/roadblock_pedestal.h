/// The gate that stands on the next road block's node in place of its level's pedestal.
#pragma once

#include "engine/scene/template.h"
#include "map/nodes/map_button.h"

namespace glint {

class LevelNode;

class RoadblockPedestal final : public ResizableMapButton {
public:
    Template destroyParticle;
    Ref<SceneObject> particleSpawnPoint;

    static void Describe(TypeBuilder<RoadblockPedestal>& type);

    /// When the wait began, or -1. A player who stands at the gate without waiting starts now.
    static int GetTimeStamp();

    bool OnClick(bool ignoreBlock) override;
    /// Opens the gate, and makes way for the node's own pedestal.
    void SubstituteAndDestroy(Ref<LevelNode> node);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCoverAnimationEnded();
    void OnFlowersReceived(const std::vector<std::string>& senders);
};

}  // namespace glint
