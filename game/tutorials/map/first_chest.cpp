/*
 * Switches the creatures on for the length of their leap and off again, provided they are enabled
 * and the first one is assigned.
 */
#include "tutorials/map/first_chest.h"

#include "engine/animation/animator.h"
#include "engine/host/log.h"
#include "engine/scene/type_builder.h"

namespace glint {

constexpr float DEFAULT_LEAP_SECONDS = 1.4f;

void FirstChest::Describe(TypeBuilder<FirstChest>& type) {
    type.Extends<Chest>()
        .Field("chestFlurriks1", &FirstChest::chestFlurriks1)
        .Field("chestFlurriks2", &FirstChest::chestFlurriks2)
        .Field("chestFlurriksClip", &FirstChest::chestFlurriksClip);
}
GLINT_COMPONENT(FirstChest);

void FirstChest::DoChestFlurriksAppear() {
    if (!enableFlurriks) return;
    if (!chestFlurriks1) return Log::Error("ChestFlurriks, chestFlurriks is null");
    StartRoutine(Leap());
}

Routine FirstChest::Leap() {
    ShowCreatures(true);
    co_await NextFrame();
    // A positive clip length wins, then the animator's current state, then the default: with 0 and
    // a state of 2 seconds the wait is 2, without an animator 1.4. The animator is asked only
    // after the creatures have been active for a frame.
    float seconds = chestFlurriksClip;
    if (const Ref<Animator> animator = chestFlurriks1->Get<Animator>(); animator && seconds <= 0) {
        co_await EndOfFrame();
        seconds = animator->CurrentState().length;
    }
    co_await Seconds(seconds > 0 ? seconds : DEFAULT_LEAP_SECONDS);
    ShowCreatures(false);
}

void FirstChest::ShowCreatures(bool shown) {
    chestFlurriks1->SetActive(shown);
    if (chestFlurriks2) chestFlurriks2->SetActive(shown);
}

}  // namespace glint
