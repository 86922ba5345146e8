/*
 * Passes an animator's state changes on to the message bus, entering and leaving each behind a
 * switch of its own. Both switches are off by default, so a behaviour that is merely attached
 * announces nothing. Listeners receive the animator together with the info of the state concerned.
 */
#include "tutorials/events/state_broadcast.h"

#include "core/bus/messenger.h"
#include "engine/animation/animator.h"
#include "engine/animation/behaviour_types.h"
#include "engine/scene/type_builder.h"

namespace glint {

void BroadcastStateMachineTransitions::Describe(TypeBuilder<BroadcastStateMachineTransitions>& type) {
    type.Field("sendOnStateEnter", &BroadcastStateMachineTransitions::sendOnStateEnter)
        .Field("sendOnStateExit", &BroadcastStateMachineTransitions::sendOnStateExit);
}

void BroadcastStateMachineTransitions::OnStateEnter(Ref<Animator> animator, const StateInfo& state, int) {
    if (sendOnStateEnter) Messenger::Broadcast(events::AnimationStarted, animator, state);
}

void BroadcastStateMachineTransitions::OnStateExit(Ref<Animator> animator, const StateInfo& state, int) {
    if (sendOnStateExit) Messenger::Broadcast(events::AnimationEnded, animator, state);
}

GLINT_STATE_BEHAVIOUR(BroadcastStateMachineTransitions);

}  // namespace glint
