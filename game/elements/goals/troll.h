/// A troll that wakes at one hit and falls asleep again at the next.
#pragma once

#include "elements/base/illuminable_object.h"

namespace glint {

class Animator;

struct TrollMemento : CollisionableObjectMemento {
    bool isIlluminated = false;
};

class Troll final : public ImmortalObject {
public:
    static constexpr const char* ANIM_ILLUMINATED = "congrats2_anim_01";
    static constexpr const char* ANIM_IDLE = "troll_idle1_anim_01";

    Ref<Animator> myAnimation;
    /// The least time between two changes.
    float minimunChangeTime = 1;
    /// Awake. Those who hear "ObjectHit" still see the state from before that hit.
    bool isIlluminated = false;

    static void Describe(TypeBuilder<Troll>& type);

    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    /// For a bomb's area. These change only the look, and the second goes back to the true one.
    void Illuminate() override { ImmortalObject::Illuminate(); }
    void Unilluminate() override { SetAwake(isIlluminated); }

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
    bool HasChangedSince(const Memento& memento) const override;
    /// The bomb does nothing to it, and its area is gone.
    void Explode() override;

private:
    void SetAwake(bool awake);

    float lastChanging = -INFINITY;
};

}  // namespace glint
