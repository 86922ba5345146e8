/*
 * Picks an animator's idle variant on entry into its machine, with restartIdleState carrying the
 * outcome of one entry over to the next.
 */
#include "tutorials/events/random_idle.h"

#include "engine/animation/animator.h"
#include "engine/animation/behaviour_types.h"
#include "engine/math/random.h"
#include "engine/scene/type_builder.h"

namespace glint {

void RandomIdle::Describe(TypeBuilder<RandomIdle>& type) {
    type.Field("idleStates", &RandomIdle::idleStates)
        .Field("variationProbability", &RandomIdle::variationProbability)
        .Field("restartIdleState", &RandomIdle::restartIdleState);
}

void RandomIdle::OnMachineEnter(Ref<Animator> animator) {
    // When neither branch is taken, IdleIndex keeps its value, which the entry after a variation
    // has already put back to 0.
    if (restartIdleState) {
        animator->SetInteger("IdleIndex", 0);
        restartIdleState = false;
    } else if (Random::Cosmetic().Value() <= variationProbability) {
        animator->SetInteger("IdleIndex", Random::Cosmetic().Range(1, idleStates));
        restartIdleState = true;
    }
}

GLINT_STATE_BEHAVIOUR(RandomIdle);

}  // namespace glint
