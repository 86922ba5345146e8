/*
 * Sets up the sound hub and runs its music and effects switches. One hub is registered in a world
 * service and survives scene changes; later ones remove themselves. Both switches work by flipping
 * a flag, stopping or starting the sources to match and broadcasting the change, and the explicit
 * setters go through the same path. Checks of the device's music player drive those setters
 * without storing anything.
 */
#include "core/sound/sound_manager.h"

#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/sound/ipod_player_events_handler.h"
#include "engine/audio/audio_source.h"
#include "engine/host/log.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

constexpr const char* MUSIC_OFF_KEY = "MusicOff";
constexpr const char* SOUND_FX_OFF_KEY = "SoundFxOff";

Ref<SoundManager>& RegisteredHub() { return World::Service<Ref<SoundManager>>(); }

// The key exists only while the switch is off, so a missing key means on, which matches the
// default of 0 on reading.
void StoreSwitch(const char* key, bool off) {
    if (off)
        Preferences::SetInt(key, 1);
    else
        Preferences::DeleteKey(key);
}

}  // namespace

Ref<SoundManager> SoundManager::Instance() {
    Ref<SoundManager>& hub = RegisteredHub();
    // A hub may be asked for before its own OnCreate has run, so it is looked up in the scenes and
    // registered here.
    if (!hub && (hub = Scenes::FindFirst<SoundManager>())) hub->Object()->KeepAcrossScenes();
    return hub;
}

void SoundManager::OnCreate() {
    // Instance may already have registered this very hub, which must not be taken for a duplicate.
    if (RegisteredHub() && RegisteredHub() != this) {
        SetEnabled(false);
        return Destroy(Object());
    }
    RegisteredHub() = this;
    Object()->KeepAcrossScenes();
    // Both sequences start at the lowest note with the present as their last times, so silence is
    // not measured from zero.
    _bounces = _holeBounces = {0, Time::PreciseReal(), Time::PreciseReal()};
    if (!CheckSources()) return SetEnabled(false);
    musicOff = Preferences::GetInt(MUSIC_OFF_KEY, 0) != 0;
    soundFxOff = Preferences::GetInt(SOUND_FX_OFF_KEY, 0) != 0;
    OnLevelLoaded(nullptr);
    musicDeviceCheck = IPodPlayerEventsHandler::IsSupported();
}

bool SoundManager::CheckSources() {
    const char* missing = !audioFX ? "audioFX" : !audioUI ? "audioUI" : !audioMusic ? "audioMusic" : nullptr;
    if (missing) Log::Error(Object()->Name() + " - SoundManager component: " + missing + " is null");
    return !missing;
}

void SoundManager::OnEnable() {
    if (musicDeviceCheck)
        IPodPlayerEventsHandler::OnIPodPlayStatusChecked().Connect(this, &SoundManager::OnIPodPlayStatusChecked);
}

void SoundManager::OnStart() {
    GameSounds = Object()->GetInChildren<glint::GameSounds>();
    // The volumes set on the sources are kept as the levels to return to.
    originalMusicVolume = audioMusic->Volume();
    originalFxLoopVolume = audioFXLooping->Volume();
    Messenger::AddListener(events::LevelLoaded, this, &SoundManager::OnLevelLoaded);
}

void SoundManager::OnDisable() { IPodPlayerEventsHandler::OnIPodPlayStatusChecked().Disconnect(this); }

bool SoundManager::TurnOnOffMusic(bool store) {
    musicOff = !musicOff;
    if (store) StoreSwitch(MUSIC_OFF_KEY, musicOff);
    if (musicOff) {
        audioMusic->Stop();
        // The theme a crossfade was leading to is put in place at once, so that switching the
        // music on again starts that one and not the old one.
        if (_nextTheme) audioMusic->SetClip(*_nextTheme);
        CancelCrossfade();
    } else if (!audioMusic->IsPlaying()) {
        audioMusic->Play();
    }
    Messenger::Broadcast(events::SoundSettingsChanged);
    return musicOff;
}

bool SoundManager::TurnOnOffSoundFx(bool store) {
    soundFxOff = !soundFxOff;
    if (store) StoreSwitch(SOUND_FX_OFF_KEY, soundFxOff);
    if (soundFxOff) {
        for (const Ref<AudioSource>& source : EffectSources()) source->Stop();
    } else if (!audioFXLooping->IsPlaying()) {
        audioFXLooping->Play();
    }
    Messenger::Broadcast(events::SoundSettingsChanged);
    return soundFxOff;
}

void SoundManager::TurnMusic(bool on) {
    // The flag is set to the opposite of the wanted state because the call below flips it: for on
    // = true, musicOff becomes true and then false. The change is broadcast even if nothing
    // differs.
    musicOff = on;
    TurnOnOffMusic(false);
}

void SoundManager::TurnSoundFx(bool on) {
    soundFxOff = on;
    TurnOnOffSoundFx(false);
}

void SoundManager::PauseSounds() {
    audioMusic->Pause();
    for (const Ref<AudioSource>& source : EffectSources()) source->Pause();
}

void SoundManager::ResumeSounds() {
    audioMusic->Resume();
    for (const Ref<AudioSource>& source : EffectSources()) source->Resume();
}

void SoundManager::OnIPodPlayStatusChecked() {
    const bool devicePlays = IPodPlayerEventsHandler::Instance()->IsIPodPlaying();
    // With the device silent and no mute by the hub to undo, the switches are left alone. While
    // the device plays, each check switches both off again.
    if (!devicePlays && !mutedByMusicDevice) return;
    mutedByMusicDevice = devicePlays;
    TurnMusic(!devicePlays);
    TurnSoundFx(!devicePlays);
}

}  // namespace glint
