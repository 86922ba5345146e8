/// One clip sounding on the device.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/vorbis_reader.h"

namespace glint {

class AudioClip;
class SoundDevice;

/// Streams through a short queue of buffers. It sounds from its construction until its clip ends or it is destroyed.
class Voice {
public:
    struct Settings {
        float volume = 1;
        float pan = 0;  ///< Applied in decoding, so a change is heard a fifth of a second later.
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    Voice(std::shared_ptr<SoundDevice> device, std::shared_ptr<const AudioClip> clip, const Settings& settings);
    ~Voice();

    void Apply(const Settings& settings);

private:
    friend class SoundDevice;

    /// Tops the queue up and keeps it playing. The caller holds the device's lock.
    void Feed();
    size_t Decode(std::span<StereoFrame> frames);

    std::shared_ptr<SoundDevice> _device;
    std::shared_ptr<const AudioClip> _clip;
    VorbisReader _reader;
    Settings _settings;
    unsigned _source = 0;
    std::array<unsigned, 4> _buffers{};
    std::vector<unsigned> _spareBuffers;
};

}  // namespace glint
