/// A side branch's ribbon: grows out of the main one as the camera nears the fork, and is unveiled with fireworks when
/// the level at the fork has just been won.
#pragma once

#include "engine/scene/template.h"
#include "map/trails/spline_trail.h"

namespace glint {

class LevelNode;
class SplineTrailCameraFollow;

class SplineTrailBranch final : public Component {
public:
    int branch = 0;
    /// The main ribbon's head passes these distances while this one grows from nothing to whole.
    float startDistance = 0, endDistance = 0;
    /// The spark that runs along the branch, the burst at each of its levels, and the one at its chest.
    Template unlockTrail, unlockParticles, chestParticles;
    std::string chestName;

    static void Describe(TypeBuilder<SplineTrailBranch>& type);

    void UpdateTrailPosition();
    void Unveil();

private:
    void OnStart() override { StartRoutine(Begin()); }
    Routine Begin();
    Routine AppearAnimation();
    std::vector<Ref<LevelNode>> Nodes() const;
    void LaunchFirework(const Vec3& from);
    void PlayFireworkExplosion();
    void HighlightChest();

    Ref<SplineTrailCameraFollow> mainTrail;
    bool appearing = false;
};

}  // namespace glint
