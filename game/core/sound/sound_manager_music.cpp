#include <algorithm>

#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

/// The share of the remaining way that a fade covers per second.
constexpr float FADE_RATE = 5;
/// A fade is over once the volume is this near to its target.
constexpr float FADE_TOLERANCE = 0.05f;
constexpr float SECONDS_BEFORE_THEME_ENDS = 1;

bool HasFarToGo(const AudioSource& music) {
    return music.IsPlaying() && music.Position() < music.Clip()->Length() - SECONDS_BEFORE_THEME_ENDS;
}

}  // namespace

void SoundManager::OnLevelLoaded(Ref<Camera>) {
    const std::string& scene = Overlay::Instance()->loadedLevel;
    if (scene == MAP_SCENE) PlayMusicClip(mapMusicTheme, false);
    if (scene == GAME_SCENE) PlayMusicClip(gameMusicTheme, true);
    ResetBouncePitch();
}

void SoundManager::PlayMusicClip(const ClipPtr& clip, bool wait) {
    if (musicOff || !audioMusic->IsPlaying()) {
        CancelCrossfade();
        audioMusic->SetEnabled(true);
        audioMusic->SetClip(clip);
        if (!musicOff) audioMusic->Play();
    } else if (audioMusic->Clip() != clip) {
        // A fade that begins at once goes on from the present volume, so that there is no jump.
        if (wait) CancelCrossfade();
        _crossfade.Stop();
        _nextTheme = clip;
        _crossfade = StartRoutine(Crossfade(clip, wait));
    } else if (_nextTheme != clip) {
        CancelCrossfade();
    }
}

Routine SoundManager::Crossfade(ClipPtr clip, bool wait) {
    while (wait && HasFarToGo(*audioMusic)) co_await NextFrame();
    while (FadeMusicTowards(0) >= FADE_TOLERANCE) co_await NextFrame();
    audioMusic->SetClip(clip);
    audioMusic->Play();
    while (FadeMusicTowards(originalMusicVolume) <= originalMusicVolume - FADE_TOLERANCE) co_await NextFrame();
    audioMusic->SetVolume(originalMusicVolume);
    _nextTheme.reset();
}

float SoundManager::FadeMusicTowards(float volume) {
    const float step = std::clamp(FADE_RATE * Time::RealDelta(), 0.f, 1.f);
    audioMusic->SetVolume(audioMusic->Volume() + (volume - audioMusic->Volume()) * step);
    return audioMusic->Volume();
}

void SoundManager::CancelCrossfade() {
    if (!_nextTheme) return;
    _crossfade.Stop();
    _nextTheme.reset();
    audioMusic->SetVolume(originalMusicVolume);
}

void SoundManager::SetPitch(float pitch) { audioMusic->SetPitch(pitch); }

}  // namespace glint
