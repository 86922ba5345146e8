/*
 * From its start a routine maps the hand's local x to a barrel angle each frame, until FixToShot
 * stops it and starts a tween instead. Both write the same rotator, so only one of them may run at
 * a time.
 */
#include "tutorials/visuals/rotate_rotator.h"

#include "engine/animation/tween.h"
#include "engine/scene/type_builder.h"
#include "flight/cannon/cannon.h"
#include "play/controller/game_controller.h"

namespace glint {
namespace {

/// The hand's sweep, and the barrel's angles at its ends.
constexpr float HAND_LEFT = -2.5f, HAND_RIGHT = 5, BARREL_LEFT = 60, BARREL_RIGHT = 120;
constexpr float SHOT_ANGLES[] = {70, 90, 110};
constexpr float SECONDS_PER_DEGREE = 0.02f;

}  // namespace

void RotateRotator::Describe(TypeBuilder<RotateRotator>& type) {
    type.Required("hand", &RotateRotator::hand).Method("FixToShot", &RotateRotator::FixToShot);
}
GLINT_COMPONENT(RotateRotator);

void RotateRotator::OnStart() {
    rotator = GameController::instance->cannon->rotator;
    StartRoutine(FollowHand());
}

Routine RotateRotator::FollowHand() {
    for (;; co_await NextFrame()) {
        // A hand at x 1.25 is halfway from -2.5 to 5, which puts the barrel at 90 degrees.
        rotator->SetLocalEuler(
            {0, 0, Lerp(BARREL_LEFT, BARREL_RIGHT, InverseLerp(HAND_LEFT, HAND_RIGHT, hand->LocalPosition().x))});
    }
}

void RotateRotator::FixToShot() {
    // FollowHand never ends by itself and would overwrite the tween's angle each frame.
    StopAllRoutines();
    const auto turnTo = [from = rotator->LocalEuler().z](float angle) { return std::abs(angle - from); };
    // From 97 degrees the distances are 27, 7 and 13, so 90 wins and the turn takes 0.14 seconds.
    // On a tie, as at 80, the earlier entry wins.
    const float target = std::ranges::min(SHOT_ANGLES, {}, turnTo);
    // Set before TurnTo is called, since that reads it for the tween's length.
    time = turnTo(target) * SECONDS_PER_DEGREE;
    StartRoutine(TurnTo(target));
}

Routine RotateRotator::TurnTo(float target) {
    const Vec3 from = rotator->LocalEuler();
    return Tween(time, [this, from, target](float t) {
        rotator->SetLocalEuler({from.x, from.y, Lerp(from.z, target, t)});
    });
}

}  // namespace glint
