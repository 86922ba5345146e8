/// Announces on the bus that an animator has entered or left a state.
#pragma once

#include "core/bus/event.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/type_info.h"

namespace glint {
namespace events {

inline constexpr Event<Ref<Animator>, StateInfo> AnimationStarted{"AnimationStarted"};
/// Also when the state was cut short.
inline constexpr Event<Ref<Animator>, StateInfo> AnimationEnded{"AnimationEnded"};

}  // namespace events

class BroadcastStateMachineTransitions final : public StateBehaviour {
public:
    bool sendOnStateEnter = false;
    bool sendOnStateExit = false;

    static void Describe(TypeBuilder<BroadcastStateMachineTransitions>& type);

    void OnStateEnter(Ref<Animator> animator, const StateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const StateInfo& state, int layer) override;
};

}  // namespace glint
