/// The glows that point the player at the goals, on the board and on the counter.
#pragma once

#include "engine/scene/component.h"

namespace glint {

/// Shimmers on a goal between shots.
class GoalGlow final : public Component {
public:
    void StartGlow();
    void StopGlow();
};

/// Flashes behind the goal counter when something flies into it, and as a hint on the first two levels.
class GoalGlowUI final : public Component {
public:
    static void Describe(TypeBuilder<GoalGlowUI>& type);

    void Emit();

private:
    void OnStart() override;
    void OnTravellingParticlesArrived();
    void OnBallShot(Ref<SceneObject> ball);

    float _lastTime = 0;
    int ballsShot = 0;
};

}  // namespace glint
