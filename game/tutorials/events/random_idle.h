/// Varies a character's idling: on a sub-machine, it chooses "IdleIndex" each time the machine is entered.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/type_info.h"

namespace glint {

/// Index 0 is the plain idle, which always follows a variation.
class RandomIdle final : public StateBehaviour {
public:
    int idleStates = 0;  ///< The plain one included.
    float variationProbability = 0;
    bool restartIdleState = false;

    static void Describe(TypeBuilder<RandomIdle>& type);

    void OnMachineEnter(Ref<Animator> animator) override;
};

}  // namespace glint
