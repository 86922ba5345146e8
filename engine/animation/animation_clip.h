/// Tracks that make a pose for each moment, and events along the way.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/type_info.h"

namespace glint {

/// Everything is animated as numbers: each property of a controller has four channels, such as x, y, z and w.
/// A truth value is 0 or 1, and a sprite is its place in the controller's list.
constexpr int CHANNELS_PER_PROPERTY = 4;

struct Pose {
    struct Channel {
        float value = 0;
        bool driven = false;  ///< Otherwise `value` is the rest value, and the game's own is left alone.
    };

    std::vector<Channel> channels;
};

struct Track {
    enum class Mode { Set, Add, Multiply };

    struct Wave {
        float amplitude = 0;
        float around = 0;
        float phase = 0;  ///< In periods.
    };

    int channel = 0;
    Mode mode = Mode::Set;
    Curve curve;
    float delay = 0;
    float period = 0;          ///< Of the wave, or of the curve in a looping clip; 0: the clip's length.
    std::optional<Wave> wave;  ///< Used in place of the curve.
    bool switches = false;     ///< Has no values in between, so cannot be weighted.
};

struct ClipEvent {
    float time = 0;
    std::string method;
    Argument argument;
};

struct AnimationClip {
    float length = 1;
    float frameRate = 30;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  ///< In order of time.

    /// Lays the clip over `pose`; a weight below 1 goes only that part of the way.
    void Sample(double normalizedTime, float weight, Pose& pose) const;
    /// The events after `from` and up to `to`, both in clip lengths, once for each time round a loop.
    std::vector<const ClipEvent*> EventsBetween(double from, double to) const;
};

}  // namespace glint
