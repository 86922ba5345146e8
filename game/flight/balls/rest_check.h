/// Notices that a ball has come to rest: it keeps touching the same things, or it gets nowhere.
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace glint {

class SceneObject;

class RestCheck {
public:
    /// Since when the contacts have not changed; negative when they just have.
    float timeStamp = -1;

    void Touch(Ref<SceneObject> object);
    /// Closes a physics step. True each time the ball is found at rest; touching nothing for `sleepTime` counts too.
    bool Step(const Vec3& localPosition, float sleepTime);

private:
    bool HasCrawled(const Vec3& localPosition);

    std::vector<Ref<SceneObject>> previousObjectsCollided, objectsCollided;
    Vec3 lastLocalPosition, startBlockReference;
    float movingShortDistanceTime = 0;
};

}  // namespace glint
