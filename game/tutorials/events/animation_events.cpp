/*
 * Turns a list of timed entries into method calls on the animated object. Entering a state
 * rebuilds the pending list with a due moment for each entry; enter, update and exit then go
 * through FireDue, which takes out what has come due and sends it with its parsed parameter. The
 * intro variant puts one shared skip flag in front of these three callbacks.
 */
#include "tutorials/events/animation_events.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/behaviour_types.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12px" stops short of the end and is refused, and so are
    // "inf" and "nan", which from_chars accepts for floats.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool SpellsWord(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(text, lowerCaseWord, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

struct IntroSkip {
    bool skipped = false;
};

}  // namespace

void AnimationEvents::AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time)
        .Field("useFrame", &AnimationEvent::useFrame)
        .Field("frame", &AnimationEvent::frame)
        .Field("method", &AnimationEvent::method)
        .Field("param", &AnimationEvent::param);
}

void AnimationEvents::Describe(TypeBuilder<AnimationEvents>& type) { type.Field("events", &AnimationEvents::events); }

Argument AnimationEvents::ParseParameter(const std::string& text) {
    // Whole numbers are tried first, since "3" would read as a decimal too; "3.0" stops at the dot
    // here and arrives as a float.
    if (const auto whole = ParseNumber<int>(text)) return *whole;
    if (const auto decimal = ParseNumber<float>(text)) return *decimal;
    if (SpellsWord(text, "true")) return true;
    if (SpellsWord(text, "false")) return false;
    return text;
}

void AnimationEvents::OnStateEnter(Ref<Animator> animator, const StateInfo& state, int) {
    const float frames = state.frameRate * state.clipLength;
    _pending.clear();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (!events[i].useFrame) {
            _pending.push_back({i, events[i].time});
        } else if (frames > 0) {
            // Converted to clip lengths like `time`: at 30 frames a second a clip of 2 seconds has
            // 60 frames, so frame 15 is due at 0.25.
            _pending.push_back({i, events[i].frame / frames});
        }
    }
    FireDue(animator, state);
}

void AnimationEvents::OnStateUpdate(Ref<Animator> animator, const StateInfo& state, int) { FireDue(animator, state); }

void AnimationEvents::OnStateExit(Ref<Animator> animator, const StateInfo& state, int) {
    // Catches what has come due since the last update; entries still ahead are then dropped.
    FireDue(animator, state);
    _pending.clear();
}

void AnimationEvents::FireDue(Ref<Animator> animator, const StateInfo& state) {
    normalizedTime = state.normalizedTime;
    // A receiver may advance or destroy the animator, so the list is searched afresh after each call.
    while (animator) {
        // Entries due together go out in list order, not by their moments.
        const auto next = std::ranges::find_if(_pending, [this](Pending p) { return normalizedTime >= p.due; });
        if (next == _pending.end()) return;
        const AnimationEvent& event = events[next->event];
        // Removed before the call, so that a receiver that leads back into FireDue cannot send it
        // twice. `event` points into `events` and survives this.
        _pending.erase(next);
        animator->Object()->Send(event.method, ParseParameter(event.param));
    }
}

bool& IntroAnimationEvents::skipIntro() { return World::Service<IntroSkip>().skipped; }

void IntroAnimationEvents::OnStateEnter(Ref<Animator> animator, const StateInfo& state, int layer) {
    if (!skipIntro()) AnimationEvents::OnStateEnter(animator, state, layer);
}

void IntroAnimationEvents::OnStateUpdate(Ref<Animator> animator, const StateInfo& state, int layer) {
    if (!skipIntro()) AnimationEvents::OnStateUpdate(animator, state, layer);
}

void IntroAnimationEvents::OnStateExit(Ref<Animator> animator, const StateInfo& state, int layer) {
    if (!skipIntro()) AnimationEvents::OnStateExit(animator, state, layer);
}

GLINT_STATE_BEHAVIOUR(AnimationEvents);
GLINT_STATE_BEHAVIOUR(IntroAnimationEvents);

}  // namespace glint
