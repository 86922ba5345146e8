/// Code attached to a state of an animator.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace glint {

class Animator;

/// A snapshot of one playing state.
struct StateInfo {
    std::string name;
    float normalizedTime = 0;  ///< 0 at the clip's start, 1 at its end, and growing on from there.
    float length = 0;          ///< Seconds that one pass takes at the state's own speed.
    float clipLength = 0;
    float frameRate = 0;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

/// A concrete one lists its fields in `Describe` and names itself with `GLINT_STATE_BEHAVIOUR` (behaviour_types.h).
/// Each animator makes its own instance for each state that lists the type. A disabled one hears nothing.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    bool enabled = true;

    virtual void OnStateEnter(Ref<Animator> /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
    /// Every frame after the one in which the state was entered.
    virtual void OnStateUpdate(Ref<Animator> /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
    /// When another state has taken over; not when the animator is disabled or its object deactivated.
    virtual void OnStateExit(Ref<Animator> /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
    /// On a sub-machine: when it is entered by its name, before its entry transitions are tried.
    virtual void OnMachineEnter(Ref<Animator> /*animator*/) {}
};

}  // namespace glint
