/// An open OpenAL device, kept alive by every voice that plays on it.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/audio/vorbis_reader.h"

namespace glint {

class Voice;

/// Real speakers have a thread that decodes just ahead of what is heard, so music costs a frame nothing and plays on
/// through a slow one. Only one device may be open at a time.
class SoundDevice {
public:
    /// Both give none on failure.
    static std::shared_ptr<SoundDevice> OpenSpeakers();
    static std::shared_ptr<SoundDevice> OpenLoopback(int sampleRate);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Mixes the next frames of a loopback device.
    void Render(std::span<StereoFrame> frames);

private:
    friend class Voice;
    struct Handles;

    SoundDevice();
    bool CreateContext(std::vector<int> attributes);
    void FeedVoices();

    std::unique_ptr<Handles> _handles;
    std::mutex _mutex;  ///< Guards the voices and all that is in them.
    std::vector<Voice*> _voices;
    std::jthread _feeder;
};

}  // namespace glint
