/*
 * Plays one layer: it moves time through the active state, mixes in the one being left, and sends
 * events and hooks. Within a frame the order is Advance, Sample, Report: a state just entered
 * doesn't move until Report has cleared `arriving`, and Report works from the time that Advance
 * set. Hooks and events can call back into the player, so the code around them relies on copies
 * and on `_resets` to notice a Reset. A visit's time counts clip lengths, while fades are in
 * seconds.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animator.h"

namespace glint {
namespace {

/// In clip lengths. Sums of frame times fall a rounding error short of the moment they should land on.
constexpr double TIME_SLACK = 1e-6;

// Sixty steps of 1/60 may add up to just under 1, and the slack lifts them over it. Times up to 0
// stay exact.
double Generously(double time) { return time > 0 ? time + TIME_SLACK : time; }

}  // namespace

LayerPlayer::LayerPlayer(LayerContext& context, int index)
    : _context(context), _layer(context.controller->layers[index]), _index(index) {
    for (const auto& state : _layer.states) {
        auto& behaviours = _behaviours.emplace_back();
        for (const auto& create : state.behaviours) behaviours.push_back(create());
    }
}

void LayerPlayer::Reset() {
    _request.reset();
    _active.reset();
    _leaving.reset();
    // Lets Enter and Report notice, after a hook returns, that the states they were working on are
    // gone.
    ++_resets;
}

void LayerPlayer::Ask(Request request) {
    // Asking each frame for the state already being faded to must not restart the fade. Such a
    // call also drops a request still pending.
    const bool alreadyFadingThere = request.fadeSeconds > 0 && _leaving && _active->state == request.state;
    _request = alreadyFadingThere ? std::nullopt : std::optional(request);
}

void LayerPlayer::Advance(float seconds) {
    // The request is cleared before Enter runs, so that one made by a hook inside it is kept for
    // the next Advance.
    if (_request) return Enter(*std::exchange(_request, std::nullopt));
    if (!_active) Enter({});
    if (!_active || TryTransitions(_active->state, false) || _active->arriving) return;

    Move(*_active, seconds);
    if (_leaving) Move(*_leaving, seconds);
    _fadeElapsed += std::abs(seconds);
}

void LayerPlayer::Move(Visit& visit, float seconds) const {
    const auto& state = StateAt(visit.state);
    visit.lastTime = visit.time;
    // At speed 2, half a second in a clip of 4 seconds adds 0.25.
    visit.time += static_cast<double>(seconds) * state.speed / state.clip->length;
}

void LayerPlayer::Sample(Pose& pose) {
    if (!_active) return;
    if (!_leaving) {
        SampleVisit(*_active, pose);
        _lastPose = pose;
        return;
    }

    // A fade that cut into another starts from the last pose shown, as the player holds no more
    // than two visits.
    Pose from = _interruptedPose.value_or(pose);
    if (!_interruptedPose) SampleVisit(*_leaving, from);
    SampleVisit(*_active, pose);

    const float progress = Eased(Ease::Smooth, _fadeElapsed / _fadeSeconds);
    for (const int index : _layer.channels) {
        Pose::Channel& to = pose.channels[index];
        // A channel that the new state doesn't drive stays with the old pose until the fade is
        // over. Properties that switch are not mixed and take the new value at once.
        if (!to.driven) {
            to = from.channels[index];
        } else if (!_context.controller->properties[index / CHANNELS_PER_PROPERTY].switches) {
            to.value = std::lerp(from.channels[index].value, to.value, progress);
        }
    }
    _lastPose = pose;
}

void LayerPlayer::SampleVisit(const Visit& visit, Pose& pose) const {
    const auto& state = StateAt(visit.state);
    // Makes channels missing from the clip count as driven, so that a fade doesn't leave them to
    // the old state.
    if (state.rest) {
        for (const int channel : _layer.channels) pose.channels[channel].driven = true;
    }
    const float weight = state.weightParameter < 0 ? 1 : _context.parameters[state.weightParameter];
    state.clip->Sample(Generously(visit.time), std::clamp(weight, 0.f, 1.f), pose);
}

void LayerPlayer::Report() {
    if (!_active) return;
    const int resets = _resets;
    // A copy, since an event handler may replace or clear `_active`.
    const Visit visit = *_active;
    _active->reported = visit.time + TIME_SLACK;
    _active->arriving = false;

    for (const ClipEvent* event : StateAt(visit.state).clip->EventsBetween(visit.reported, _active->reported)) {
        if (_context.animator) _context.animator->Object()->Send(event->method, event->argument);
    }
    if (resets == _resets && _leaving) Tell(*_leaving, &StateBehaviour::OnStateUpdate);
    if (resets == _resets && !visit.arriving) Tell(visit, &StateBehaviour::OnStateUpdate);
    if (resets == _resets && _fadeElapsed >= _fadeSeconds) EndFade();

    const bool stillRunning = resets == _resets && !_request && _context.animator && _context.animator->IsLive();
    // Timed transitions come after the events, so those at the end of a clip are sent before it is
    // left. Clearing `arriving` lets the new state move on the next Advance.
    if (stillRunning && TryTransitions(visit.state, true) && _active) _active->arriving = false;
}

void LayerPlayer::Enter(Request request) {
    const int resets = _resets;
    const bool fading = request.fadeSeconds > 0 && _active;
    _interruptedPose = fading && _leaving ? std::optional(_lastPose) : std::nullopt;
    EndFade();
    if (resets != _resets) return;

    // On a cut the old state exits now; in a fade it becomes `_leaving` and exits through EndFade.
    if (!fading && _active) Tell(*_active, &StateBehaviour::OnStateExit);
    if (resets != _resets) return;

    const int state = EnterMachines(request.state);
    if (resets != _resets) return;

    if (fading) _leaving = _active;
    _fadeSeconds = request.fadeSeconds;
    _fadeElapsed = 0;
    const double time = request.normalizedTime;
    // Reporting starts slightly before the entry time, so that an event exactly there falls within
    // the first span.
    _active = Visit{state, time, time, time - TIME_SLACK};
    Tell(*_active, &StateBehaviour::OnStateEnter);
}

int LayerPlayer::EnterMachines(int state) {
    // The loader has made sure that `entry` and `start` lead inwards, so this ends.
    while (!StateAt(state).clip) {
        for (const auto& behaviour : _behaviours[state]) {
            if (!behaviour->enabled || !_context.animator) continue;
            Guarded(*_context.animator, [&] { behaviour->OnMachineEnter(_context.animator); });
        }
        const auto& machine = StateAt(state);
        const auto way = std::ranges::find_if(machine.entry, [this](const Transition& entry) { return Holds(entry); });
        if (way != machine.entry.end()) UseTriggers(*way);
        state = way != machine.entry.end() ? way->to : machine.start;
    }
    return state;
}

void LayerPlayer::EndFade() {
    // `_leaving` is emptied before the hook runs, so a call back into the player can't send the
    // same exit twice.
    if (_leaving) Tell(*std::exchange(_leaving, std::nullopt), &StateBehaviour::OnStateExit);
}

void LayerPlayer::Tell(Visit visit, StateHook hook) {
    // The machines around the state hear of it too, from the inside out.
    for (int state = visit.state; state >= 0; state = StateAt(state).parent) {
        for (const auto& behaviour : _behaviours[state]) {
            if (!behaviour->enabled || !_context.animator) continue;
            Guarded(*_context.animator, [&] { (*behaviour.*hook)(_context.animator, InfoOf(visit), _index); });
        }
    }
}

/// Outer machines come first, so "any state" wins over a state's own transitions.
bool LayerPlayer::TryTransitions(int owner, bool timed) {
    if (StateAt(owner).parent >= 0 && TryTransitions(StateAt(owner).parent, timed)) return true;

    for (const Transition& transition : StateAt(owner).transitions) {
        if (transition.exitTime.has_value() != timed || !Holds(transition)) continue;
        if (timed && !ExitTimeHasCome(*transition.exitTime)) continue;
        // A trigger is used up by its transition, so it may restart the state it leads to.
        if (!timed && !NeedsTrigger(transition)) {
            // A condition that goes on holding must not restart its state every frame.
            int around = _active->state;
            while (around >= 0 && around != transition.to) around = StateAt(around).parent;
            if (around >= 0) continue;
        }
        // Cleared before Enter, so that a trigger set again by a hook there is kept.
        UseTriggers(transition);
        Enter({transition.to, 0, transition.fade.value_or(StateAt(transition.to).fade)});
        return true;
    }
    return false;
}

bool LayerPlayer::Holds(const Transition& transition) const {
    return std::ranges::all_of(transition.conditions, [this](const AnimatorController::Condition& condition) {
        using enum AnimatorController::Condition::Test;
        const float value = _context.parameters[condition.parameter];
        switch (condition.test) {
            case Equal: return value == condition.value;
            case NotEqual: return value != condition.value;
            case Less: return value < condition.value;
            case Greater: return value > condition.value;
        }
        return false;
    });
}

/// In a looping clip an exit time within one pass comes round again and again.
bool LayerPlayer::ExitTimeHasCome(float exitTime) const {
    const double past = _active->time + TIME_SLACK - exitTime;
    // Outside the repeating case an exit time once passed stays passed, so a condition that comes
    // true later can still fire.
    if (past < 0 || !StateAt(_active->state).clip->loop || exitTime > 1) return past >= 0;
    // With an exit time of 0.25, a step from 1.2 to 1.3 takes the floor from 0 to 1 and fires; the
    // step from 1.3 to 1.4 stays at 1 and doesn't.
    return std::floor(past) > std::floor(_active->lastTime + TIME_SLACK - exitTime);
}

bool LayerPlayer::NeedsTrigger(const Transition& transition) const {
    return std::ranges::any_of(transition.conditions, [this](const AnimatorController::Condition& condition) {
        return _context.controller->parameters[condition.parameter].trigger;
    });
}

void LayerPlayer::UseTriggers(const Transition& transition) {
    for (const auto& condition : transition.conditions) {
        if (_context.controller->parameters[condition.parameter].trigger) _context.parameters[condition.parameter] = 0;
    }
}

StateInfo LayerPlayer::CurrentState() const {
    // During a fade the state being left still counts as the current one.
    if (_active) return InfoOf(_leaving.value_or(*_active));
    // Nothing has been entered yet, so `start` alone is followed; testing `entry` is left to
    // EnterMachines.
    Visit first{_request ? _request->state : 0};
    while (!StateAt(first.state).clip) first.state = StateAt(first.state).start;
    return InfoOf(first);
}

StateInfo LayerPlayer::InfoOf(const Visit& visit) const {
    const auto& state = StateAt(visit.state);
    const AnimationClip& clip = *state.clip;
    // At speed 2 a clip of 3 seconds lasts 1.5. At a speed of 0 or below the clip's own length is
    // given.
    const float length = state.speed > 0 ? clip.length / state.speed : clip.length;
    return {state.name, static_cast<float>(Generously(visit.time)), length, clip.length, clip.frameRate, clip.loop};
}

void LayerPlayer::CollectBehaviours(std::vector<StateBehaviour*>& into) const {
    // The pointers stay owned by this player and are valid no longer than it is.
    for (const auto& behaviours : _behaviours) {
        for (const auto& behaviour : behaviours) into.push_back(behaviour.get());
    }
}

}  // namespace glint
