/// State behaviours that call methods of the animated object at set moments of a state.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/type_info.h"

namespace glint {

/// Each event fires at most once per entry into the state, and not at all if the state is left before its moment.
class AnimationEvents : public StateBehaviour {
public:
    struct AnimationEvent {
        float time = 0;  ///< In clip lengths.
        bool useFrame = false;
        float frame = 0;
        std::string method;
        /// Sent as a whole number, a decimal number or a truth value if it reads as one, else as text.
        std::string param;

        static void Describe(TypeBuilder<AnimationEvent>& type);
    };

    std::vector<AnimationEvent> events;
    float normalizedTime = 0;

    static void Describe(TypeBuilder<AnimationEvents>& type);
    static Argument ParseParameter(const std::string& text);

    void OnStateEnter(Ref<Animator> animator, const StateInfo& state, int layer) override;
    void OnStateUpdate(Ref<Animator> animator, const StateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const StateInfo& state, int layer) override;

private:
    struct Pending {
        std::size_t event;
        float due;
    };

    void FireDue(Ref<Animator> animator, const StateInfo& state);

    std::vector<Pending> _pending;
};

/// The events of a character intro, which fall silent once it has been skipped.
class IntroAnimationEvents final : public AnimationEvents {
public:
    /// Set by the skip button; cleared whenever an animator with such a behaviour starts up.
    static bool& skipIntro();

    IntroAnimationEvents() { skipIntro() = false; }

    void OnStateEnter(Ref<Animator> animator, const StateInfo& state, int layer) override;
    void OnStateUpdate(Ref<Animator> animator, const StateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const StateInfo& state, int layer) override;
};

}  // namespace glint
