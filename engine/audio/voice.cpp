/*
 * Plays a clip by cycling four buffers: Feed takes back those the source has finished, refills
 * them through Decode and queues them again. The constructor does the first feeding through Apply,
 * and the device repeats it from then on, under the device's mutex. A voice that got no source
 * keeps id 0 and does nothing.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_device.h"

namespace glint {
namespace {

constexpr float MAX_GAIN = 4;
constexpr size_t FRAMES_PER_BUFFER = 2048;

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(std::shared_ptr<SoundDevice> device, std::shared_ptr<const AudioClip> clip, const Settings& settings)
    : _device(std::move(device)), _clip(std::move(clip)), _reader(_clip->Ogg()) {
    alGenSources(1, &_source);
    if (_source == 0) return;  // Every voice is taken; one more would not be heard anyway.

    alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    _spareBuffers.assign(_buffers.begin(), _buffers.end());
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(_source, AL_MAX_GAIN, MAX_GAIN);
    // Fills the queue before the device knows the voice. Apply takes the mutex itself, so calling
    // it under the lock below would deadlock.
    Apply(settings);

    const std::lock_guard lock(_device->_mutex);
    _device->_voices.push_back(this);
}

Voice::~Voice() {
    if (_source == 0) return;
    // Waits out a feed in progress; once erased, the voice is out of the feeder's reach. The
    // source goes before its buffers, since a queued buffer cannot be deleted.
    const std::lock_guard lock(_device->_mutex);
    std::erase(_device->_voices, this);
    alDeleteSources(1, &_source);
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

void Voice::Apply(const Settings& settings) {
    if (_source == 0) return;
    const std::lock_guard lock(_device->_mutex);
    _settings = settings;
    alSourcef(_source, AL_GAIN, settings.volume);
    alSourcef(_source, AL_PITCH, settings.pitch);
    if (settings.paused) alSourcePause(_source);
    Feed();
}

void Voice::Feed() {
    // Asked before unqueueing: a source that ran dry after that would play its last buffers a second time.
    const bool wasPlaying = Query(_source, AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = Query(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(_source, 1, &_spareBuffers.emplace_back());
    }

    for (; !_spareBuffers.empty(); _spareBuffers.pop_back()) {
        std::array<StereoFrame, FRAMES_PER_BUFFER> frames;
        const auto bytes = static_cast<ALsizei>(Decode(frames) * sizeof(StereoFrame));
        if (bytes == 0) break;
        alBufferData(_spareBuffers.back(), AL_FORMAT_STEREO_FLOAT32, frames.data(), bytes, _reader.SampleRate());
        alSourceQueueBuffers(_source, 1, &_spareBuffers.back());
    }

    // Starts a source that is new, resumed or run dry. With all four buffers spare there is
    // nothing to play.
    if (!wasPlaying && !_settings.paused && _spareBuffers.size() < _buffers.size()) alSourcePlay(_source);
}

size_t Voice::Decode(std::span<StereoFrame> frames) {
    size_t filled = _reader.Read(frames);
    // A looping clip of 500 frames fills 2048 with four rewinds, the last adding 48, so the loop
    // has no gap. An empty clip still reads 0 after a rewind, and the break keeps that from going
    // on forever.
    while (_settings.loop && filled < frames.size()) {
        _reader.Rewind();
        const size_t more = _reader.Read(frames.subspan(filled));
        if (more == 0) break;
        filled += more;
    }

    // OpenAL places only mono sounds, so panning is done here, at constant power.
    const float left = std::sqrt(1 - _settings.pan);
    // Pan 0 gives 1 on both sides; -1 gives about 1.41 left and 0 right. Pan must stay within -1
    // to 1, or one root is of a negative number.
    const float right = std::sqrt(1 + _settings.pan);
    for (StereoFrame& frame : frames.first(filled)) frame = {frame.left * left, frame.right * right};
    return filled;
}

}  // namespace glint
