/// A wall or the ceiling. The walls also give the range over which the board's sounds are panned.
#pragma once

#include "elements/base/unbreakable_object.h"

namespace glint {

class LevelLimitObject final : public UnbreakableObject {
public:
    enum class Limit { leftWall, ceil, rightWall };

    Limit limit = Limit::leftWall;
    /// Carries a particle system, made for the left wall.
    Template hitParticles;

    static void Describe(TypeBuilder<LevelLimitObject>& type);

    /// Where the walls stand; both are 0 until the walls have started. `Board::PanAt` turns them into a pan.
    static float& xMin();
    static float& xMax();

    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void OnStart() override;

private:
    void ShowHit(Vec2 contactPoint) const;
};

}  // namespace glint
