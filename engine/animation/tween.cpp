/*
 * Every tween here ends up in `Run`, which differs between callers only in its curve and its
 * clock; the object movers reach it through `Slide`, which wraps a setter in a step function.
 */
#include "engine/animation/tween.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace glint {
namespace {

// Parameters are taken by value because the coroutine outlives its caller's arguments.
Routine Run(float seconds, std::function<void(float)> step, Curve curve, float (*delta)()) {
    // The delta is added after the wait, on the new frame. Over 1 second with frames of 0.4,
    // progress is 0, 0.4, 0.8 and then the final 1. Zero seconds skips the loop and so the
    // division.
    for (float elapsed = 0; elapsed < seconds; elapsed += delta()) {
        step(curve.Evaluate(elapsed / seconds));
        co_await NextFrame();
    }
    step(curve.Evaluate(1));
}

Routine Slide(Ref<SceneObject> object, void (SceneObject::*set)(const Vec3&), Vec3 from, Vec3 to, float seconds,
              Ease ease) {
    const auto step = [=](float t) {
        // `to` is used as it is at 1, so rounding cannot miss it.
        if (object) (*object.*set)(t == 1 ? to : LerpUnclamped(from, to, t));
    };
    return Tween(seconds, step, ease);
}

}  // namespace

Routine Tween(float seconds, std::function<void(float)> step, Ease ease) {
    return Run(seconds, std::move(step), Curve(ease), Time::Delta);
}

Routine Tween(float seconds, std::function<void(float)> step, Curve curve) {
    return Run(seconds, std::move(step), std::move(curve), Time::Delta);
}

Routine TweenRealTime(float seconds, std::function<void(float)> step, Ease ease) {
    return Run(seconds, std::move(step), Curve(ease), Time::RealDelta);
}

// The start is read at this call, so the object must exist now.
Routine MoveTo(Ref<SceneObject> object, Vec3 worldPosition, float seconds, Ease ease) {
    return Slide(object, &SceneObject::SetPosition, object->Position(), worldPosition, seconds, ease);
}

Routine MoveLocallyTo(Ref<SceneObject> object, Vec3 localPosition, float seconds, Ease ease) {
    return Slide(object, &SceneObject::SetLocalPosition, object->LocalPosition(), localPosition, seconds, ease);
}

Routine ScaleTo(Ref<SceneObject> object, Vec3 localScale, float seconds, Ease ease) {
    return Slide(object, &SceneObject::SetLocalScale, object->LocalScale(), localScale, seconds, ease);
}

}  // namespace glint
