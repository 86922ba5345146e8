/// Plays the interface's sounds, or nothing in a scene that runs without the sound hub.
#pragma once

#include "core/sound/sound_manager.h"

namespace glint {

/// `PlayUISound(&SoundManager::twinkle)`.
inline void PlayUISound(ClipPtr SoundManager::*clip) {
    if (const Ref<SoundManager> hub = SoundManager::Instance()) hub->PlayOneShot((*hub).*clip);
}

}  // namespace glint
