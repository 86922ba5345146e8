/// Plays one clip, and any number of overlapping one-shots.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace glint {

class Voice;

/// What is playing and how far it has got is reckoned from the engine's real-time clock, never asked of the sound
/// device, so the game runs the same without one. The time scale has no effect. Disabling the source stops it.
class AudioSource final : public Component {
public:
    /// Plays whenever the source becomes enabled.
    bool playOnEnable = false;

    static void Describe(TypeBuilder<AudioSource>& type);

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// A different clip stops the one that is playing; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Starts the clip from its beginning, or goes on if it was paused. Does nothing without a clip or while disabled.
    void Play();
    /// `volumeScale` multiplies the source's volume and may exceed 1. Does nothing without a clip or while disabled.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    /// These three act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();

    /// Whether the clip or a one-shot is sounding; false while paused.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 once it has ended or been stopped.
    float Position() const;

    /// Whether what it plays reaches a listener: a sound device is open, the source is enabled and its volume is above
    /// zero.
    bool Audible() const;
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// From -1 (left) to 1 (right).
    float Pan() const { return _pan; }
    void SetPan(float pan);
    /// Playing speed: 2 is an octave up and half as long.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

private:
    struct Playback {
        float length = 0;
        float volumeScale = 1;
        double position = 0;  ///< At `_reckonedAt`.
        bool loop = false;
        bool paused = false;
        std::shared_ptr<Voice> voice;  ///< None without a sound device.
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

    Playback Begin(const std::shared_ptr<AudioClip>& clip, float volumeScale, bool loop);
    double PositionOf(const Playback& playback) const;
    bool Finished(const Playback& playback) const;
    void Reckon();
    void SetPaused(bool paused);
    void UpdateVoices();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pan = 0;
    float _pitch = 1;
    bool _loop = false;

    std::optional<Playback> _main;
    std::vector<Playback> _oneShots;
    double _reckonedAt = 0;
};

}  // namespace glint
