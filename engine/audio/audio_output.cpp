/*
 * Holds the one sound device, which either opening call replaces, leaving null if it fails.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/sound_device.h"

namespace glint {

bool AudioOutput::OpenSpeakers() {
    _device = SoundDevice::OpenSpeakers();
    return _device != nullptr;
}

bool AudioOutput::OpenLoopback() {
    _device = SoundDevice::OpenLoopback(LOOPBACK_RATE);
    return _device != nullptr;
}

std::vector<StereoFrame> AudioOutput::Listen(float seconds) {
    // Half a second gives 22050 frames, returned untouched when there is no device.
    std::vector<StereoFrame> frames(static_cast<size_t>(seconds * LOOPBACK_RATE));
    if (_device) _device->Render(frames);
    return frames;
}

}  // namespace glint
