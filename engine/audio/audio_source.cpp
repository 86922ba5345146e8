/*
 * Keeps time for a main clip and its one-shots without asking the device. Each Playback stores its
 * position as of `_reckonedAt`, and the present position is that plus the real time since,
 * multiplied by the pitch. All playbacks share that one timestamp, so `Reckon` brings them all up
 * to date before a sound starts or a setter changes pitch, pause or loop. Voices exist only if a
 * device was open at the start, and just receive settings through `UpdateVoices`.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/voice.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

// `PositionOf` applies the same limits, so reckoned and heard pace agree; a pitch of 0 still moves
// on at 0.01.
constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 4;
/// A device runs a little behind the clock; a finished one-shot is kept this much longer so that its tail is heard.
constexpr double TAIL_SECONDS = 0.25;

Voice::Settings SettingsOf(const AudioSource& source, float volumeScale, bool loop, bool paused) {
    return {std::max(0.f, source.Volume() * volumeScale), std::clamp(source.Pan(), -1.f, 1.f),
            std::clamp(source.Pitch(), MIN_PITCH, MAX_PITCH), loop, paused};
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("pan", &AudioSource::_pan)
        .Field("pitch", &AudioSource::_pitch)
        .Field("loop", &AudioSource::_loop)
        .Field("playOnEnable", &AudioSource::playOnEnable);
}
GLINT_COMPONENT(AudioSource);

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnFieldsChanged() { UpdateVoices(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != _clip) _main.reset();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_clip || !IsLive()) return;
    // This resumes paused one-shots as well.
    if (_main && _main->paused) return Resume();
    // A new playback stands at 0 as of `_reckonedAt`. Were that 3 seconds old, a 2-second sound
    // would count as finished at once.
    Reckon();
    _main = Begin(_clip, 1, _loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !IsLive()) return;
    Reckon();
    _oneShots.push_back(Begin(clip, volumeScale, false));
}

AudioSource::Playback AudioSource::Begin(const std::shared_ptr<AudioClip>& clip, float volumeScale, bool loop) {
    Playback playback{clip->Length(), volumeScale, 0, loop, false, nullptr};
    // Without a device the playback is still made, so `IsPlaying` and `Position` work in silence.
    if (const auto& device = World::Service<AudioOutput>().Device()) {
        playback.voice = std::make_shared<Voice>(device, clip, SettingsOf(*this, volumeScale, loop, false));
    }
    return playback;
}

void AudioSource::Stop() {
    _main.reset();
    _oneShots.clear();
}

void AudioSource::Pause() { SetPaused(true); }

void AudioSource::Resume() { SetPaused(false); }

void AudioSource::SetPaused(bool paused) {
    Reckon();
    // A finished clip is not marked as paused, or the next `Play` would resume it instead of
    // starting over.
    if (_main && !Finished(*_main)) _main->paused = paused;
    for (Playback& oneShot : _oneShots) oneShot.paused = paused;
    UpdateVoices();
}

bool AudioSource::IsPlaying() const {
    const auto sounding = [this](const Playback& playback) { return !playback.paused && !Finished(playback); };
    return (_main && sounding(*_main)) || std::ranges::any_of(_oneShots, sounding);
}

float AudioSource::Position() const { return _main && !Finished(*_main) ? static_cast<float>(PositionOf(*_main)) : 0; }

double AudioSource::PositionOf(const Playback& playback) const {
    const double elapsed = playback.paused ? 0 : Time::PreciseReal() - _reckonedAt;
    const double position = playback.position + elapsed * std::clamp(_pitch, MIN_PITCH, MAX_PITCH);
    // A 2-second loop at 1.5 is at 0.5 one second later. The wrapped position stays below the
    // length, so a loop never finishes; one of zero length skips the fmod and is finished at once.
    return playback.loop && playback.length > 0 ? std::fmod(position, playback.length) : position;
}

bool AudioSource::Finished(const Playback& playback) const { return PositionOf(playback) >= playback.length; }

/// Brings the positions up to the present; it comes before anything that changes their pace.
void AudioSource::Reckon() {
    if (_main) _main->position = PositionOf(*_main);
    for (Playback& oneShot : _oneShots) oneShot.position = PositionOf(oneShot);
    _reckonedAt = Time::PreciseReal();
    std::erase_if(_oneShots, [](const Playback& oneShot) { return oneShot.position > oneShot.length + TAIL_SECONDS; });
}

bool AudioSource::Audible() const {
    return IsLive() && _volume > 0 && World::Service<AudioOutput>().Device() != nullptr;
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    UpdateVoices();
}

void AudioSource::SetPan(float pan) {
    _pan = pan;
    UpdateVoices();
}

void AudioSource::SetPitch(float pitch) {
    Reckon();
    _pitch = pitch;
    UpdateVoices();
}

void AudioSource::SetLoop(bool loop) {
    // Positions are wrapped under the old setting first; otherwise, a loop turned off in its third
    // pass would seem long past its end.
    Reckon();
    _loop = loop;
    // A finished clip is left alone, because looping would wrap its position and make it seem to
    // play again.
    if (_main && !Finished(*_main)) _main->loop = loop;
    UpdateVoices();
}

void AudioSource::UpdateVoices() {
    const auto update = [this](const Playback& playback) {
        if (playback.voice)
            playback.voice->Apply(SettingsOf(*this, playback.volumeScale, playback.loop, playback.paused));
    };
    if (_main) update(*_main);
    std::ranges::for_each(_oneShots, update);
}

}  // namespace glint
