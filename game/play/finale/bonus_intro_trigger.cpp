/*
 * Gives animation events two named entry points and forwards each to the win sequence, once
 * HasSequence has found the reference set.
 */
#include "play/finale/bonus_intro_trigger.h"

#include "engine/host/log.h"
#include "engine/scene/type_builder.h"
#include "play/finale/game_win_sequence.h"

namespace glint {

void BonusIntroTrigger::Describe(TypeBuilder<BonusIntroTrigger>& type) {
    type.Field("winSequence", &BonusIntroTrigger::winSequence)
        .Method("LaunchSnowflakes", &BonusIntroTrigger::LaunchSnowflakes)
        .Method("RestoreTimeScale", &BonusIntroTrigger::RestoreTimeScale);
}
GLINT_COMPONENT(BonusIntroTrigger);

void BonusIntroTrigger::LaunchSnowflakes() {
    if (HasSequence()) winSequence->LaunchSnowflakes();
}

void BonusIntroTrigger::RestoreTimeScale() {
    if (HasSequence()) winSequence->RestoreTimeScale();
}

// Logs on each call made without a sequence, so the event is dropped with an error instead of
// dereferencing null.
bool BonusIntroTrigger::HasSequence() const {
    if (!winSequence) Log::Error("winSequence is null.");
    return winSequence != nullptr;
}

}  // namespace glint
