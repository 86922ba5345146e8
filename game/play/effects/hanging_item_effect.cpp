/*
 * Each frame turns the parent's sideways step into a push on the angular velocity, which gravity
 * and friction then bring back to rest.
 */
#include "play/effects/hanging_item_effect.h"

#include "engine/math/random.h"
#include "engine/scene/type_builder.h"

namespace glint {

namespace {

constexpr float MAX_TUG = 0.5f;
constexpr float TUG_STRENGTH = 1.75f;
constexpr float WEIGHT = 4;

}  // namespace

GLINT_COMPONENT(HangingItemEffect);

void HangingItemEffect::OnStart() {
    friction = Random::Cosmetic().Range(0.88f, 0.92f);
    currentX = lastX = Object()->Position().x;
}

void HangingItemEffect::OnFrame() {
    currentX = Object()->Parent()->Position().x;
    // A sudden jump of the parent counts as half a unit at most.
    const float tug = std::clamp(currentX - lastX, -MAX_TUG, MAX_TUG);
    lastX = currentX;

    const float radians = Radians(angle);
    // From rest, a step of 0.2 gives 0.9 * (-1.75 * 0.2) = -0.315 degrees, so the item lags behind
    // its parent.
    angularVelocity =
        friction * (angularVelocity - WEIGHT * std::sin(radians) - TUG_STRENGTH * tug * std::cos(radians));
    angle += angularVelocity;
    Object()->SetLocalEuler({0, 0, angle});
}

}  // namespace glint
