/*
 * A hit leads through `GetHit` to `Die`, which swaps the flame for smoke and switches the collider
 * off. A fireball also marks the wood as caught, which starts a timed routine that ends with the
 * torch taken down. Undoing stops that routine, brings the wood back and sets flame and collider
 * by the restored state.
 */
#include "elements/goals/torch.h"

#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/fireball.h"

namespace glint {

namespace {

/// The wood catches, is consumed and smoulders, each for this long.
constexpr float BURNING_STAGE_TIME = 0.5f;

}  // namespace

void Torch::Describe(TypeBuilder<Torch>& type) {
    type.Extends<MortalObject>()
        .Required("fireParticle", &Torch::fireParticle)
        .Required("smokeParticle", &Torch::smokeParticle)
        .Required("burnWoodParticles", &Torch::burnWoodParticles);
}

void Torch::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int) {
    if (ball.As<Fireball>()) {
        burnWood = true;
        InitializeRenderers();
        // Kept so that an undo can show the wood again. It stays null until a fireball hits, hence
        // the check in `RestoreFromMemento`.
        _myTorchSpriteRenderer = _spriteRenderer;
    }
    if (IsAlive()) MortalObject::Hit(ball, contactPoint, incomingVelocity, 0);
    // Also reaches a torch that was out before this fireball came, for which the base hit is
    // skipped. If `Die` has just started the burning, the check for a running routine keeps it
    // from starting twice.
    if (!IsAlive()) BurnIfCaught();
}

void Torch::BounceSoundEffect(Vec2 contactPoint, Vec2) {
    Board::PlaySound(&GameSounds::torchOff, 1, Board::PanAt(contactPoint.x));
}

void Torch::Die(float) {
    SetBurning(false);
    if (Board::Quality() > QualityLevel::LOW) Board::ShowScore(Object()->Position(), GetScore(1));
    BurnIfCaught();
}

// The collider follows the flame, so a torch that is out no longer stops balls.
void Torch::SetBurning(bool burning) const {
    Get<Collider>()->SetEnabled(burning);
    smokeParticle->SetActive(!burning);
    if (burning) {
        fireParticle->Play();
    } else {
        fireParticle->Stop();
    }
}

void Torch::BurnIfCaught() {
    if (burnWood && !_burningWood.IsRunning()) _burningWood = StartRoutine(BurnWood());
}

// Counted from the start, the wood vanishes at 0.5 seconds, the particles stop being emitted at 1
// and the torch is taken down at 1.5. The last wait gives particles already in the air time to
// fade.
Routine Torch::BurnWood() {
    burnWoodParticles->SetActive(true);
    co_await Seconds(BURNING_STAGE_TIME);
    _myTorchSpriteRenderer->SetEnabled(false);
    co_await Seconds(BURNING_STAGE_TIME);
    burnWoodParticles->Get<ParticleSystem>()->emitting = false;
    co_await Seconds(BURNING_STAGE_TIME);
    SetStanding(false);
}

void Torch::RestoreFromMemento(const Memento& memento) {
    // Stopped first, or a stage still pending would hide the restored wood or take the torch down.
    _burningWood.Stop();
    burnWood = false;
    if (_myTorchSpriteRenderer) _myTorchSpriteRenderer->SetEnabled(true);
    burnWoodParticles->SetActive(false);
    burnWoodParticles->Get<ParticleSystem>()->emitting = true;
    MortalObject::RestoreFromMemento(memento);
    // Has to follow the base class's restoring, since `IsSpent` must speak of the restored state.
    SetBurning(!IsSpent());
}

GLINT_COMPONENT(Torch);

}  // namespace glint
