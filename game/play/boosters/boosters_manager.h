/// Carries out the effect of a booster, whether it came from a tile or from a booster ball.
#pragma once

#include "core/kinds.h"
#include "engine/scene/template.h"

namespace glint {

class Ball;

namespace BoostersManager {

void DoubleBall(Ref<Ball> ball, Vec2 position, Vec2 direction);
/// Growth combines with fire and with the score multiplier; any other kind replaces the ball's own.
void ModifyBall(Ref<Ball> ball, BallType type);
/// The ball may be none.
void ScoreMultiply(const Vec3& position, Ref<Ball> ball, BallType newType);
void Shockwave(Ref<Ball> ball, const Template& bombPrefab, const Vec3& position);

/// Looks from the thing hit towards the moving one.
Quat CalculateHitRotation(const Vec3& movingObjectPosition, const Vec3& hitObjectPosition);
/// The same direction in degrees clockwise from straight up, which is 360.
float CalculateHitAngle(const Vec3& movingObjectPosition, const Vec3& hitObjectPosition);
void ShowDeathParticles(const Template& deathParticles, const Template& hitParticles, const Vec3& boosterPosition,
                        const Vec3& hitPosition, const Quat& rotation, float angle);

}  // namespace BoostersManager
}  // namespace glint
