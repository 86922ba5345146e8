/// The creature trapped in the ice over a hole. It is only for show: its cover drives it, and nothing can knock it.
#pragma once

#include "elements/creatures/flurrik.h"

namespace glint {

class FlurrikHole final : public Flurrik {
public:
    /// What it stands on once it is free.
    Ref<SceneObject> raft;

    static void Describe(TypeBuilder<FlurrikHole>& type);

    void Show(float animTime);
    void IceIdle(float delay);
    /// For a tutorial: freezes after the delay.
    void IceIdleAndStop(float delay);
    /// Struggles against the ice.
    void IceCaught();
    /// Escapes, to the bank in front of the hole.
    void Jump() override;
    /// For an undo: back into the ice, at that local place.
    void Trap(const Vec3& place);

    void Hit(Ref<Ball>, Vec2, Vec2, int) override {}
    void OnStart() override;

private:
    Routine Escape();
    Routine HopNowAndThen();
    Routine JumpAndStopAnimation() override;
    void GameWon() override;

    RoutineHandle _randomIdle_c;
};

}  // namespace glint
