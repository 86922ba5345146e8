/*
 * Offers its sound methods by name through the type builder; a random celebration clip plays once
 * per call, or not at all while no sound manager exists.
 */
#include "elements/creatures/flurriks_ui.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/type_builder.h"

namespace glint {

void FlurriksUI::Describe(TypeBuilder<FlurriksUI>& type) {
    type.Method("PlayFlurriksRandom", &FlurriksUI::PlayFlurriksRandom)
        .Method("PlayAppearSound", &FlurriksUI::PlayAppearSound);
}

void FlurriksUI::PlayFlurriksRandom() {
    if (const Ref<SoundManager> hub = SoundManager::Instance()) hub->PlayOneShot(RandomClip(hub->flurriksCelebrating));
}

GLINT_COMPONENT(FlurriksUI);

}  // namespace glint
