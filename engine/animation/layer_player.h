/// Runs one layer's state machine for one animator.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"

namespace glint {

/// What the layers of one animator have in common.
struct LayerContext {
    Ref<Animator> animator;
    std::shared_ptr<const AnimatorController> controller;
    std::vector<float> parameters;
};

/// A frame is `Advance`, `Sample`, `Report`, so that events and behaviours find the pose already in place. They call
/// game code, which may do anything to the animator, even `Reset` this player.
class LayerPlayer {
public:
    struct Request {
        int state = 0;
        float normalizedTime = 0;
        float fadeSeconds = 0;
    };

    LayerPlayer(LayerContext& context, int index);

    /// Back to before the start state, telling no behaviour.
    void Reset();
    void Ask(Request request);

    /// Takes up a request or a transition on a parameter, or else moves time on.
    void Advance(float seconds);
    /// Lays this layer over `pose`.
    void Sample(Pose& pose);
    /// Sends the events passed, updates behaviours, and takes transitions whose exit time has come.
    void Report();

    StateInfo CurrentState() const;
    bool IsInTransition() const { return _leaving.has_value(); }
    void CollectBehaviours(std::vector<StateBehaviour*>& into) const;

private:
    using Transition = AnimatorController::Transition;
    using StateHook = void (StateBehaviour::*)(Ref<Animator>, const StateInfo&, int);

    struct Visit {
        int state = 0;
        double time = 0;       ///< In clip lengths, like the next two.
        double lastTime = 0;   ///< A frame ago.
        double reported = 0;   ///< Events up to here have been sent.
        bool arriving = true;  ///< Has not yet lived through a frame.
    };

    const AnimatorController::State& StateAt(int index) const { return _layer.states[index]; }
    StateInfo InfoOf(const Visit& visit) const;
    void Move(Visit& visit, float seconds) const;
    void SampleVisit(const Visit& visit, Pose& pose) const;

    void Enter(Request request);
    int EnterMachines(int state);
    void EndFade();
    void Tell(Visit visit, StateHook hook);

    bool TryTransitions(int owner, bool timed);
    bool Holds(const Transition& transition) const;
    bool ExitTimeHasCome(float exitTime) const;
    bool NeedsTrigger(const Transition& transition) const;
    void UseTriggers(const Transition& transition);

    LayerContext& _context;
    const AnimatorController::Layer& _layer;
    int _index;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> _behaviours;  ///< By state.

    std::optional<Request> _request;
    std::optional<Visit> _active;
    std::optional<Visit> _leaving;
    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
    Pose _lastPose;
    std::optional<Pose> _interruptedPose;  ///< Faded from in place of `_leaving` when one fade cut another short.
    int _resets = 0;
};

}  // namespace glint
