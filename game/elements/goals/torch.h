/// A burning torch that a ball puts out. A fireball also burns its wood away.
#pragma once

#include "elements/base/mortal_object.h"

namespace glint {

class ParticleSystem;

class Torch final : public MortalObject {
public:
    Ref<ParticleSystem> fireParticle;
    Ref<SceneObject> smokeParticle;
    /// Carries a particle system.
    Ref<SceneObject> burnWoodParticles;

    static void Describe(TypeBuilder<Torch>& type);

    /// Still burning.
    bool IsAlive() const override { return MortalObject::IsAlive() && !IsSpent(); }
    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void Illuminate() override {}
    /// Goes out at once, and stays on the board.
    void Die(float delay) override;
    void RestoreFromMemento(const Memento& memento) override;

private:
    void BounceSoundEffect(Vec2 contactPoint, Vec2 incomingVelocity) override;
    void GetHit() override { Die(USUAL_DELAY); }
    void BurnIfCaught();
    Routine BurnWood();
    void SetBurning(bool burning) const;

    Ref<SpriteRenderer> _myTorchSpriteRenderer;
    /// A fireball has hit it.
    bool burnWood = false;
    RoutineHandle _burningWood;
};

}  // namespace glint
