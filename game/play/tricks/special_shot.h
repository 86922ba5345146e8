/// The trick shots.
#pragma once

namespace glint {

enum class SpecialShot {
    bouncyBall,
    scoreMultiplier,
    wallToWall,
    crackTheCeiling,
    colorDash,
    superSlide,
    longShot,
    rimshotMaster,
};

}  // namespace glint
