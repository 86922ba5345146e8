/// Lets something that moves in physics steps be seen moving in every frame.
#pragma once

#include "engine/scene/component.h"

namespace glint {

/// Goes on a child that holds only looks. It moves that child between the last two places of its parent, so the
/// parent, and with it the simulation, is never touched. A parent moved outside the physics steps is followed exactly.
class SmoothMotion final : public Component {
public:
    /// A step longer than this is a jump, and is not smoothed.
    float longestStep = 1;
    /// Does not turn with the parent, so that a painted highlight stays towards the light.
    bool upright = false;

    static void Describe(TypeBuilder<SmoothMotion>& type);

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Vec3 ParentPosition() const;

    Vec3 _before, _after;
    bool _stepped = false;
};

}  // namespace glint
