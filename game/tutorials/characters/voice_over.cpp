/*
 * Looks up a character's clip by name and plays it, holding back a repeat of the one that still
 * sounds. PlaySound does the lookup and the timing, and the derived class's Utter makes the sound.
 */
#include "tutorials/characters/voice_over.h"

#include "core/sound/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

void VOEntry::Describe(TypeBuilder<VOEntry>& type) { type.Field("name", &VOEntry::name).Field("clip", &VOEntry::clip); }

void Speaker::Describe(TypeBuilder<Speaker>& type) {
    type.Field("characterVO", &Speaker::characterVO).Method("PlaySound", &Speaker::PlayAtFullVolume);
}

ClipPtr Speaker::GetAudioClip(const std::string& name) const {
    const auto entry = std::ranges::find(characterVO, name, &VOEntry::name);
    return entry == characterVO.end() ? nullptr : entry->clip;
}

void Speaker::PlaySound(const std::string& name, float volume) {
    if (name == lastAudioName && Time::Now() < lastAudioFinishTime) return;
    const ClipPtr clip = GetAudioClip(name);
    if (!clip) return;
    lastAudioName = name;
    // A clip of length 3 started at 10 bars its own name until 13, while another name gets through
    // at once.
    lastAudioFinishTime = Time::Now() + clip->Length();
    Utter(clip, volume);
}

void BrendleController::Utter(const ClipPtr& clip, float volume) {
    if (const auto sound = SoundManager::Instance()) sound->PlayOneShot(clip, volume, 0, sound->audioVO);
}

GLINT_COMPONENT(BrendleController);

}  // namespace glint
