/// Notices that a ball has come to rest: it lies still on the same things, it gets nowhere, or it goes on for ever
/// without breaking anything.
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace glint {

class SceneObject;

class RestCheck {
public:
    /// Below this speed a ball that keeps touching the same things lies still; a falling one never stays below it.
    static constexpr float STILL_SPEED = 0.5f;
    /// A ball that touches something when it has broken nothing for this long is at rest: it rolls in a bowl, or hops
    /// between things that never break.
    static constexpr float IDLE_SECONDS = 10;

    /// Since when the ball has lain still on the same contacts; negative when they or it just moved.
    float timeStamp = -1;
    /// When it last hit something that counts; negative before its first step.
    float lastProgress = -1;

    void Touch(Ref<SceneObject> object);
    /// It hit something that breaks, lights or scores as a goal.
    void Progress();
    /// After a pause, the clocks start again.
    void Restart();
    /// Closes a physics step. True each time the ball is found at rest.
    bool Step(const Vec3& localPosition, Vec2 velocity, float sleepTime);
    /// What the ball touched in the step last closed.
    const std::vector<Ref<SceneObject>>& Contacts() const { return previousObjectsCollided; }

private:
    bool HasCrawled(const Vec3& localPosition);
    bool HasIdled(bool touching);

    std::vector<Ref<SceneObject>> previousObjectsCollided, objectsCollided;
    Vec3 lastLocalPosition, startBlockReference;
    float movingShortDistanceTime = 0;
};

}  // namespace glint
