#include "engine/widgets/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace glint {
namespace {

constexpr float STRETCH_LIMIT = 0.4f;  // Of the view's size: no pull takes the content further past an end.
constexpr float STRETCH_GIVE = 0.5f;   // How much of the finger's movement the content follows just past an end.
constexpr float FRICTION = 2.4f;       // Per second.
constexpr float SPRING_RATE = 16;      // Per second.
constexpr float REST_SPEED = 4;
constexpr float REST_DISTANCE = 0.1f;

}  // namespace

float ScrollAxis::Overscroll(float position) const { return position - std::clamp(position, 0.f, range); }

float ScrollAxis::Resist(float pulled) const {
    const float over = Overscroll(pulled), limit = viewSize * STRETCH_LIMIT;
    if (!elastic || limit <= 0) return pulled - over;
    return pulled - over + limit * std::tanh(over * STRETCH_GIVE / limit);
}

float ScrollAxis::PullFor(float position) const {
    const float over = Overscroll(position), limit = viewSize * STRETCH_LIMIT;
    if (!elastic || limit <= 0) return position - over;
    return position - over + limit / STRETCH_GIVE * std::atanh(std::clamp(over / limit, -0.99f, 0.99f));
}

void ScrollAxis::Coast(float& position, float& velocity, float seconds) const {
    const float over = Overscroll(position), end = std::clamp(position, 0.f, range);
    if (over == 0) {
        const float kept = std::exp(-FRICTION * seconds);
        position += velocity * (1 - kept) / FRICTION;
        velocity = std::abs(velocity) < REST_SPEED ? 0 : velocity * kept;
    } else {
        // A critically damped spring in closed form, so that it is the same at every frame rate.
        const float kept = std::exp(-SPRING_RATE * seconds), drive = velocity + SPRING_RATE * over;
        position = end + (over + drive * seconds) * kept;
        velocity = (velocity - SPRING_RATE * drive * seconds) * kept;
        if (std::abs(position - end) < REST_DISTANCE && std::abs(velocity) < REST_SPEED) position = end, velocity = 0;
    }
    if (!elastic && Overscroll(position) != 0) position = std::clamp(position, 0.f, range), velocity = 0;
}

}  // namespace glint
