/// Routines that change something over time, to await or to start in place of a hand-written time loop.
#pragma once

#include <functional>

#include "engine/animation/curve.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace glint {

class SceneObject;

/// Calls `step` with the eased progress: at once with 0, then every frame of game time, and last with exactly 1.
/// With no time to take, it calls `step(1)` and ends without waiting.
Routine Tween(float seconds, std::function<void(float)> step, Ease ease = Ease::Linear);
/// As above, with the curve's value over 0 to 1.
Routine Tween(float seconds, std::function<void(float)> step, Curve curve);
/// Runs at the same pace whatever the time scale.
Routine TweenRealTime(float seconds, std::function<void(float)> step, Ease ease = Ease::Linear);

/// These go from where the object is now, and leave it alone if it is destroyed on the way.
Routine MoveTo(Ref<SceneObject> object, Vec3 worldPosition, float seconds, Ease ease = Ease::Linear);
Routine MoveLocallyTo(Ref<SceneObject> object, Vec3 localPosition, float seconds, Ease ease = Ease::Linear);
Routine ScaleTo(Ref<SceneObject> object, Vec3 localScale, float seconds, Ease ease = Ease::Linear);

}  // namespace glint
