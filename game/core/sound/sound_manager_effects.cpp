/*
 * Plays the effects and voices of the sound hub. Most sounds end in PlayOneShot, which drops them
 * while effects are off or the clip is null, and otherwise picks a source by clip name or pan. The
 * bounce methods first ask NextNote for a position in a rising list. Loops share a single source,
 * which keeps its clip even while effects are off, and fireballs are counted so that their loop
 * ends with the last one.
 */
#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/host/log.h"
#include "engine/scene/time.h"

namespace glint {
namespace {

/// The pans of the five effect sources, from far left to far right.
constexpr std::array panStereoRanges = {-0.5f, -0.25f, 0.f, 0.25f, 0.5f};
/// The heroine stands on the left of the screen and everybody else on the right.
constexpr float VOICE_PAN = 0.3f;

// A position past the end gives null, which PlayOneShot ignores, so lists of unequal length are
// allowed.
ClipPtr ClipAt(const ClipList& clips, std::size_t index) { return index < clips.size() ? clips[index] : nullptr; }

}  // namespace

void SoundManager::PlayOneShot(const ClipPtr& clip, float volumeScale, float pan, Ref<AudioSource> source) {
    if (soundFxOff || !clip) return;
    if (!source) source = SourceFor(*clip, pan);
    if (source)
        source->PlayOneShot(clip, volumeScale);
    else
        Log::Error("AudioFX AudioSource not found!!");
}

std::array<Ref<AudioSource>, 7> SoundManager::EffectSources() const {
    // The first five must stay in the order of panStereoRanges, as SourceFor uses the same index
    // for both.
    return {audioFXLeftFar, audioFXLeft, audioFX, audioFXRight, audioFXRightFar, audioUI, audioFXLooping};
}

Ref<AudioSource> SoundManager::SourceFor(const AudioClip& clip, float pan) const {
    if (Strings::LowerAscii(clip.Name()).find("_ui_") != std::string::npos) return audioUI;
    std::size_t nearest = 0;
    // Moves right while the pan lies beyond the midpoint to the next source. The midpoints are
    // -0.375, -0.125, 0.125 and 0.375, so a pan of 0.2 stops at index 3, audioFXRight. A pan
    // exactly on a midpoint stays on the left one.
    while (nearest + 1 < panStereoRanges.size() && pan > (panStereoRanges[nearest] + panStereoRanges[nearest + 1]) / 2)
        ++nearest;
    return EffectSources()[nearest];
}

void SoundManager::PlayFxLoopSound(const ClipPtr& clip) {
    audioFXLooping->SetLoop(true);
    audioFXLooping->SetClip(clip);
    if (!soundFxOff && !audioFXLooping->IsPlaying()) audioFXLooping->Play();
}

void SoundManager::StopFxLoopSound() {
    audioFXLooping->Stop();
    audioFXLooping->SetClip(nullptr);
}

// Fireballs are counted even while effects are off, as switching them on resumes whatever the looping source holds.
void SoundManager::PlayFireLoop() {
    if (!GameSounds) return;
    ++numberOfFireballs;
    audioFXLooping->SetVolume(originalFxLoopVolume);
    PlayFxLoopSound(GameSounds->fireBallInScreen);
}

void SoundManager::StopFireLoop() {
    if (!GameSounds) return;
    // The count drops only while the source still holds the fire clip. With two fireballs the
    // first call leaves 1 and returns, and the second reaches 0 and stops the loop.
    if (audioFXLooping->Clip() == GameSounds->fireBallInScreen && --numberOfFireballs > 0) return;
    numberOfFireballs = 0;
    StopFxLoopSound();
}

// Returns the note to play now; a step up takes effect with the following bounce. With the default
// times, a bounce 0.8 seconds after the last step still plays the current note but raises the
// index, and one 0.2 seconds later plays the higher note without raising it again. A pause of over
// 2.6 seconds starts from the lowest, or over 1.3 at the top. An empty list counts as being at the
// top and gives 0.
std::size_t SoundManager::NextNote(RisingNotes& notes, std::size_t count) const {
    const double now = Time::PreciseReal();
    const double silence = now - std::exchange(notes.lastPlayed, now);
    const bool atTop = notes.index + 1 >= count;
    if (silence > (atTop ? 1 : 2) * timeToResetBounceSound) return notes.index = 0;
    if (atTop || now - notes.lastRaised <= timeToIncreaseBouncePitch) return notes.index;
    notes.lastRaised = now;
    return notes.index++;
}

void SoundManager::PlayBounceSound(bool isGoal, float volumeScale, float pan) {
    // Returning before NextNote keeps unheard bounces from moving the sequence on.
    if (soundFxOff || !GameSounds) return;
    const std::size_t note = NextNote(_bounces, GameSounds->normalBounces.size());
    PlayOneShot(ClipAt(isGoal ? GameSounds->goalBounces : GameSounds->normalBounces, note), volumeScale, pan);
}

void SoundManager::PlayHoleBounceSound(float volumeScale, float pan) {
    if (soundFxOff || !GameSounds) return;
    const ClipList& notes = GameSounds->holeBorders;
    PlayOneShot(ClipAt(notes, NextNote(_holeBounces, notes.size())), volumeScale, pan);
}

void SoundManager::PlaySnowflakeSound() {
    if (soundFxOff || !GameSounds) return;
    PlayOneShot(ClipAt(GameSounds->snowflakes, snowflakeIndex));
    // This sequence ignores time and wraps to the first note after the last.
    if (++snowflakeIndex >= GameSounds->snowflakes.size()) snowflakeIndex = 0;
}

void SoundManager::PlayFallIntoWaterSound(float pan, bool fireball) {
    if (!GameSounds) return;
    const bool onSideBranch = Level::Instance()->GetSelectedLevelBranch() > 0;
    const ClipList& splashes = fireball ? GameSounds->fireballFallsIntoWater : GameSounds->fallsIntoWater;
    // On a side branch the bucket sounds replace both kinds of splash, fireballs included.
    PlayOneShot(RandomClip(onSideBranch ? GameSounds->fallsIntoBucket : splashes), 1, pan);
}

void SoundManager::PlayFlurriksBoxImpactSound() {
    if (GameSounds) PlayOneShot(RandomClip(GameSounds->flurriksBoxImpact));
}

void SoundManager::PlayVO(Character character, const ClipPtr& clip, bool oneShot, float volume) {
    const float pan = character == Character::VESSA ? -VOICE_PAN : VOICE_PAN;
    if (audioVO) audioVO->SetPan(pan);
    // A one-shot obeys the effects switch. Without a voice source it falls back to the effect
    // source for the pan, audioFXLeft for -0.3 and audioFXRight for 0.3.
    if (oneShot) return PlayOneShot(clip, volume, pan, audioVO);
    audioVO->SetClip(clip);
    audioVO->Play();
}

bool SoundManager::VoiceHeard() const { return !soundFxOff && audioVO && audioVO->Audible(); }

void SoundManager::StopVO() {
    if (audioVO) audioVO->Stop();
}

}  // namespace glint
