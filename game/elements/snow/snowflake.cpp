/*
 * Runs a bonus snowflake from its hit to its burst. A hit lights the shine and goes on to the
 * force field, which in turn tells its own wave effect. The later steps are called from outside,
 * and the burst depends on the hit having been recorded here.
 */
#include "elements/snow/snowflake.h"

#include "core/sound/sound_manager.h"
#include "elements/board.h"
#include "elements/holes/hole.h"
#include "elements/snow/force_field.h"
#include "engine/scene/type_builder.h"

namespace glint {

namespace {

constexpr float BURST_SOUND_DELAY = 0.7f;

}  // namespace

void Snowflake::Describe(TypeBuilder<Snowflake>& type) {
    type.Extends<ImmortalObject>()
        .Field("delayBetweenAnimations", &Snowflake::delayBetweenAnimations)
        .Required("particle", &Snowflake::particle)
        .Required("shine", &Snowflake::shine)
        .Required("burstParticle", &Snowflake::burstParticle)
        .Field("hole", &Snowflake::hole)
        .Field("waveEffect", &Snowflake::waveEffect)
        .Method("PlayBurstSound", &Snowflake::PlayBurstSound);
}

void Snowflake::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) {
    ImmortalObject::Hit(ball, contactPoint, incomingVelocity, hitPower);
    _hit = true;
    if (const Ref<SoundManager> hub = SoundManager::Instance()) hub->PlaySnowflakeSound();
    shine->SetActive(true);
    // Looked up at the first hit if none was assigned, then kept for later ones.
    if (!waveEffect) waveEffect = Object()->GetInChildren<ForceField>();
    // The force field gets the same contact, but with a power of 0.
    if (waveEffect) waveEffect->Hit(ball, contactPoint, incomingVelocity, 0);
}

void Snowflake::IlluminateHole() {
    // The hole is lit once at most, however often this is called.
    if (holeIlluminated || !hole) return;
    holeIlluminated = true;
    hole->Illuminate();
}

void Snowflake::AllSnowflakesHit() {
    shine->SetActive(false);
    particle->SetActive(true);
}

void Snowflake::Burst() {
    if (!_hit) return;
    burstParticle->SetActive(true);
    // The sound follows the particle by 0.7 seconds. It is scheduled by name, so the name must
    // match the one registered in `Describe`.
    Schedule("PlayBurstSound", BURST_SOUND_DELAY);
}

void Snowflake::PlayBurstSound() { Board::PlaySound(&GameSounds::snowflakeBurst); }

GLINT_COMPONENT(Snowflake);

}  // namespace glint
