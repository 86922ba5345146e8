/// Where sound goes: nowhere (the default), to the speakers, or to a test that listens.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/vorbis_reader.h"

namespace glint {

class SoundDevice;

/// A world service. Sounds that began before it was opened stay silent.
class AudioOutput {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    /// False if there is no sound device, in which case the game runs on in silence.
    bool OpenSpeakers();
    /// Sound is then made only on demand, by `Listen`.
    bool OpenLoopback();
    /// The next stretch of sound from the loopback device. Leaves the game's clocks alone.
    std::vector<StereoFrame> Listen(float seconds);

    /// None while silent.
    const std::shared_ptr<SoundDevice>& Device() const { return _device; }

private:
    std::shared_ptr<SoundDevice> _device;
};

}  // namespace glint
