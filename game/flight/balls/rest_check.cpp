/*
 * Gathers what a ball touches during a physics step and judges, as the step closes, whether the
 * ball has come to rest. Touch fills the current contact set; Step compares it with the previous
 * one, swaps the two, and consults clocks for lying still, crawling and lack of progress. A clock
 * that runs out starts over.
 */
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

void RestCheck::Progress() { lastProgress = Time::Now(); }

void RestCheck::Restart() {
    timeStamp = Time::Now();
    lastProgress = Time::Now();
}

bool RestCheck::Step(const Vec3& localPosition, Vec2 velocity, float sleepTime) {
    const bool touching = !objectsCollided.empty();
    // Two empty sets are alike too, but a ball that touches nothing is falling, not lying.
    const bool same =
        std::ranges::is_permutation(objectsCollided, previousObjectsCollided) && glm::length(velocity) < STILL_SPEED;
    previousObjectsCollided.swap(objectsCollided);
    objectsCollided.clear();
    // Both run ahead of the early returns, because each keeps a clock that has to advance at every
    // step.
    const bool crawled = HasCrawled(localPosition);
    const bool idled = HasIdled(touching);

    if (!same) {
        timeStamp = -1;
        return crawled || idled;
    }
    const bool running = timeStamp >= 0;
    if (running && Time::Now() - timeStamp < sleepTime) return crawled || idled;
    timeStamp = Time::Now();
    return running || idled;
}

bool RestCheck::HasCrawled(const Vec3& localPosition) {
    if (!AreClose(std::exchange(lastLocalPosition, localPosition), localPosition)) {
        movingShortDistanceTime = 0;
        return false;
    }
    // Steps of 0.01 pass the step test (0.0001 is below 0.002), but steady rolling adds up and
    // fails against this reference.
    if (movingShortDistanceTime == 0) startBlockReference = localPosition;
    movingShortDistanceTime += Time::Delta();
    if (movingShortDistanceTime < CRAWL_SECONDS) return false;
    movingShortDistanceTime = 0;
    return AreClose(startBlockReference, localPosition);
}

bool RestCheck::HasIdled(bool touching) {
    if (lastProgress < 0) lastProgress = Time::Now();
    if (!touching || Time::Now() - lastProgress < IDLE_SECONDS) return false;
    lastProgress = Time::Now();
    return true;
}

}  // namespace glint
