/// Particle effects that several kinds of element show in the same way.
#pragma once

#include "engine/scene/template.h"

namespace glint {

class Ball;
class CollisionableObject;

/// The ball's own sparks, if it has any.
void ShowBallSparks(const Ball& ball, Vec2 contactPoint);
/// Plays the effect, which may be none, on the element. A brick gives it its own shape, `spread` times as large.
void ShowShapedEffect(const Template& effect, const CollisionableObject& element, float spread);

}  // namespace glint
