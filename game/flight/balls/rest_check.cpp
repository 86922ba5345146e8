#include "flight/balls/rest_check.h"

#include "engine/scene/time.h"

namespace glint {
namespace {

constexpr float CRAWL_SQUARED_DISTANCE = 0.002f;
constexpr float CRAWL_SECONDS = 4;

bool AreClose(const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b) < CRAWL_SQUARED_DISTANCE; }

}  // namespace

void RestCheck::Touch(Ref<SceneObject> object) {
    if (std::ranges::find(objectsCollided, object) == objectsCollided.end()) objectsCollided.push_back(object);
}

bool RestCheck::Step(const Vec3& localPosition, float sleepTime) {
    const bool same = std::ranges::is_permutation(objectsCollided, previousObjectsCollided);
    previousObjectsCollided.swap(objectsCollided);
    objectsCollided.clear();
    const bool crawled = HasCrawled(localPosition);

    if (!same) {
        timeStamp = -1;
        return crawled;
    }
    const bool running = timeStamp >= 0;
    if (running && Time::Now() - timeStamp < sleepTime) return crawled;
    timeStamp = Time::Now();
    return running;
}

bool RestCheck::HasCrawled(const Vec3& localPosition) {
    if (!AreClose(std::exchange(lastLocalPosition, localPosition), localPosition)) {
        movingShortDistanceTime = 0;
        return false;
    }
    if (movingShortDistanceTime == 0) startBlockReference = localPosition;
    movingShortDistanceTime += Time::Delta();
    if (movingShortDistanceTime < CRAWL_SECONDS) return false;
    movingShortDistanceTime = 0;
    return AreClose(startBlockReference, localPosition);
}

}  // namespace glint
