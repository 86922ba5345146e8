/*
 * Turns two animation events into a `GenerateLevel` broadcast and a one-shot sound, keeping no
 * state between them.
 */
#include "play/controller/transition_out_effect.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/type_builder.h"
#include "play/events.h"

namespace glint {

void TransitionOutEffect::Describe(TypeBuilder<TransitionOutEffect>& type) {
    // The strings are the names under which the methods can be called, so they must stay as the
    // animations have them.
    type.Method("BroadcastGenerateLevel", &TransitionOutEffect::BroadcastGenerateLevel)
        .Method("PlayTransitionOutSound", &TransitionOutEffect::PlayTransitionOutSound);
}
GLINT_COMPONENT(TransitionOutEffect);

void TransitionOutEffect::BroadcastGenerateLevel() { Messenger::Broadcast(events::GenerateLevel); }

void TransitionOutEffect::PlayTransitionOutSound() {
    // Without a sound manager the panel leaves silently.
    if (const auto hub = SoundManager::Instance()) hub->PlayOneShot(hub->levelToMapTransition);
}

}  // namespace glint
