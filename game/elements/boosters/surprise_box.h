/// A box that swallows a plain ball and, a few balls later, pays for it with a booster ball in the cannon.
#pragma once

#include "elements/base/unbreakable_object.h"

namespace glint {

class Animator;
class TileToBooster;

struct SurpriseBoxMemento : CollisionableObjectMemento {
    bool empty = true;
    int _counter = 0;
};

class SurpriseBox final : public UnbreakableObject, public ContactListener {
public:
    /// It leaves after that many gifts; with 0 it never does.
    int maxUses = 0;
    /// The balls that must fall into holes while it is closed.
    int turnsToOpen = 2;
    /// Open, and able to catch a ball.
    bool empty = true;

    Ref<Animator> animator;
    Ref<SpriteRenderer> stateSprite;
    Ref<SceneObject> lid;
    /// Every gift flies the first, whatever its kind.
    Template doubleBallTrail, fireBallTrail, growingBallTrail, scoreBallTrail;

    static void Describe(TypeBuilder<SurpriseBox>& type);

    void Hit(Ref<Ball>, Vec2, Vec2, int) override { GetHit(); }
    void OnTriggerEnter(Ref<Collider> other) override;

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
    bool HasChangedSince(const Memento& memento) const override;
    void OnStart() override;

private:
    void OnBallInTheHole();
    void ThrowOut(Ball& ball) const;
    void SetOpen(bool open);
    void Jolt() const;
    void GiveGift();
    void SelfDestroy() { Object()->SetActive(false); }

    Ref<TileToBooster> tileToBoosterManager;
    int _uses = 0;
    int _counter = 0;
};

}  // namespace glint
