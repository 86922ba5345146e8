/*
 * Ties interface objects to the state of the sound hub. One component flips music or effects and
 * shows its image while that sound is off, and the other switches its whole object. Both read the
 * hub again when the settings event arrives, so neither keeps an on or off state of its own.
 */
#include "ui/dialogs/sound_settings.h"

#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

// With no hub the answer is false, so the sound counts as on.
bool IsOff(SoundSettings::SoundType sound) {
    const Ref<SoundManager> hub = SoundManager::Instance();
    return hub && (sound == SoundSettings::SoundType::music ? hub->musicOff : hub->soundFxOff);
}

}  // namespace

void SoundSettings::Describe(TypeBuilder<SoundSettings>& type) {
    type.Field("soundType", &SoundSettings::soundType)
        .Required("image", &SoundSettings::_image)
        .Method("TurnOnOffMusic", &SoundSettings::TurnOnOffMusic)
        .Method("TurnOnOffSoundFX", &SoundSettings::TurnOnOffSoundFX);
}
GLINT_COMPONENT(SoundSettings);

void SoundSettings::OnStart() {
    UpdateImages();
    Messenger::AddListener(events::SoundSettingsChanged, this, &SoundSettings::UpdateImages);
}

void SoundSettings::UpdateImages() { _image->SetActive(IsOff(soundType)); }

// The hub's answer becomes the image's active state, so true stands for off.
void SoundSettings::TurnOnOffMusic() { _image->SetActive(SoundManager::Instance()->TurnOnOffMusic(true)); }

void SoundSettings::TurnOnOffSoundFX() { _image->SetActive(SoundManager::Instance()->TurnOnOffSoundFx(true)); }

void DeactivateIfSoundPreference::Describe(TypeBuilder<DeactivateIfSoundPreference>& type) {
    type.Field("soundType", &DeactivateIfSoundPreference::soundType);
}
GLINT_COMPONENT(DeactivateIfSoundPreference);

void DeactivateIfSoundPreference::OnCreate() {
    // Apply can deactivate this very object, so the listener goes in first: the event is what
    // brings the object back later.
    Messenger::AddListener(events::SoundSettingsChanged, this, &DeactivateIfSoundPreference::Apply);
    Apply();
}

void DeactivateIfSoundPreference::Apply() { Object()->SetActive(!IsOff(soundType)); }

}  // namespace glint
