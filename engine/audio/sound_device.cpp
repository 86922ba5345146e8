/*
 * Opens an OpenAL device and keeps its voices supplied with decoded sound. Speakers play in real
 * time, so a thread calls FeedVoices over and over; a loopback device has no thread, and Render
 * feeds the voices itself before each piece it mixes. Both ways take the mutex that voices also
 * take to join, change and leave.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/voice.h"

namespace glint {
namespace {

constexpr int MAX_VOICES = 64;
constexpr std::chrono::milliseconds FEED_INTERVAL{15};
constexpr size_t FRAMES_PER_LOOPBACK_FEED = 512;

}  // namespace

struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

SoundDevice::SoundDevice() : _handles(std::make_unique<Handles>()) {}

SoundDevice::~SoundDevice() {
    // Stops and joins the feeder first, as its calls need the context that is destroyed next. The
    // context in turn must go before its device can close.
    _feeder = {};
    if (_handles->context) {
        if (alcGetCurrentContext() == _handles->context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(_handles->context);
    }
    if (_handles->device) alcCloseDevice(_handles->device);
}

std::shared_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    std::shared_ptr<SoundDevice> speakers(new SoundDevice);
    speakers->_handles->device = alcOpenDevice(nullptr);
    if (!speakers->CreateContext({})) return nullptr;

    // Holds a plain pointer: a shared one would let the thread keep its own device alive, and the
    // destructor that stops it would never run.
    speakers->_feeder = std::jthread([device = speakers.get()](std::stop_token stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(FEED_INTERVAL)) device->FeedVoices();
    });
    return speakers;
}

std::shared_ptr<SoundDevice> SoundDevice::OpenLoopback(int sampleRate) {
    std::shared_ptr<SoundDevice> loopback(new SoundDevice);
    loopback->_handles->device = alcLoopbackOpenDeviceSOFT(nullptr);
    const bool opened = loopback->CreateContext(
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
    return opened ? loopback : nullptr;
}

bool SoundDevice::CreateContext(std::vector<int> attributes) {
    if (!_handles->device) return false;
    // The limiter is what lets loud one-shots pile up without clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_STEREO_SOURCES, MAX_VOICES, 0});
    _handles->context = alcCreateContext(_handles->device, attributes.data());
    return _handles->context && alcMakeContextCurrent(_handles->context);
}

void SoundDevice::FeedVoices() {
    const std::lock_guard lock(_mutex);
    for (Voice* voice : _voices) voice->Feed();
}

void SoundDevice::Render(std::span<StereoFrame> frames) {
    while (!frames.empty()) {
        // 1200 frames are mixed as 512, 512 and 176, since one long piece could drain the voices'
        // queues midway.
        const size_t count = std::min(frames.size(), FRAMES_PER_LOOPBACK_FEED);
        FeedVoices();
        alcRenderSamplesSOFT(_handles->device, frames.data(), static_cast<ALCsizei>(count));
        frames = frames.subspan(count);
    }
}

}  // namespace glint
