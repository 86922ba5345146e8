/// Runs a particle effect along the aim line again and again, and fades it while the line's far end moves.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace glint {

class ParticleSystem;
class TrajectoryDrawer;

class TraverseTrajectory final : public Component {
public:
    /// Points of the line a second, and the head start in points.
    float speed = 20;
    float offset = 0;
    bool faceDirection = false;
    /// The far end's movement in a frame at which the effect begins to fade, and at which it is gone.
    float opaqueDeltaPos = 0.001f;
    float transparentDeltaPos = 0.01f;

    static void Describe(TypeBuilder<TraverseTrajectory>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    Routine FindDrawer();
    void FadeBy(float deltaPos);
    void SetEmission(bool on);

    Ref<TrajectoryDrawer> drawer;
    std::vector<Ref<ParticleSystem>> particleSystems;
    float fIndex = 1;
    bool disabledEmission = false;
    Vec2 lastPosition;
};

}  // namespace glint
