/*
 * Turns a time, counted in clip lengths, into channel values and into the events that were passed.
 * Sampling evaluates each track at the seconds played less its delay and blends the result into
 * the pose in list order, so later tracks build on earlier ones.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glint {
namespace {

/// Waves and frame lists run on across a loop's seam, so their periods need not divide its length.
float ValueAt(const Track& track, double seconds, const AnimationClip& clip) {
    const double period = track.period > 0 ? track.period : clip.length;
    if (const auto& wave = track.wave) {
        const double angle = (seconds / period + wave->phase) * 2 * std::numbers::pi;
        return wave->around + wave->amplitude * static_cast<float>(std::sin(angle));
    }
    // Rounding down also wraps times before the delay is over: -0.5 s in a period of 2 s reads the
    // curve at 1.5 s.
    if (clip.loop) seconds -= std::floor(seconds / period) * period;
    return track.curve.Evaluate(static_cast<float>(seconds));
}

}  // namespace

void AnimationClip::Sample(double normalizedTime, float weight, Pose& pose) const {
    const double played = length * (loop ? normalizedTime : std::clamp(normalizedTime, 0.0, 1.0));
    for (const Track& track : tracks) {
        float value = ValueAt(track, played - track.delay, *this);
        Pose::Channel& channel = pose.channels[track.channel];
        if (track.mode == Track::Mode::Add) value += channel.value;
        if (track.mode == Track::Mode::Multiply) value *= channel.value;
        // A weight of 0.25 moves a channel from 2 towards 10 only as far as 4.
        channel = {track.switches ? value : std::lerp(channel.value, value, weight), true};
    }
}

std::vector<const ClipEvent*> AnimationClip::EventsBetween(double from, double to) const {
    std::vector<const ClipEvent*> due;
    if (events.empty()) return due;
    const double lastRound = loop ? std::floor(to) : 0;
    // In a loop of 2 s, an event at 0.5 s falls at 0.25, 1.25 and 2.25, so going from 0.9 to 2.3
    // returns it twice.
    for (double round = loop ? std::max(0.0, std::floor(from)) : 0; round <= lastRound; ++round) {
        for (const ClipEvent& event : events) {
            const double moment = round + event.time / length;
            // Open at one end and closed at the other, so that adjoining spans neither repeat nor
            // drop an event.
            if (moment > from && moment <= to) due.push_back(&event);
        }
    }
    return due;
}

}  // namespace glint
