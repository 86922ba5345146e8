/// Breakable elements: they take a number of hits, glow for a moment, and burst.
#pragma once

#include "elements/base/illuminable_object.h"

namespace glint {

struct MortalObjectMemento : CollisionableObjectMemento {
    bool illuminated = false;
    int hits = 0;
    bool hitSent = false;
    bool deathInvoked = false;
    bool canBeCovered = true;
};

class MortalObject : public IlluminableObject {
public:
    /// For `Die`: after `timeToDie`.
    static constexpr float USUAL_DELAY = -1;

    float timeToDie = 0.5f;
    Template deathParticles;
    /// Flies from a goal to the goal counter.
    Template soulParticles;

    static void Describe(TypeBuilder<MortalObject>& type);

    /// The hits it takes to break; `GetLives` to begin with.
    virtual int HitsResistance() const { return hitsResistance; }
    virtual void SetHitsResistance(int hits) { hitsResistance = hits; }
    virtual int GetLives() const { return 1; }
    int GetCurrentHits() const { return _hits; }
    /// Has taken its last hit.
    bool IsSpent() const { return _hits >= HitsResistance(); }
    bool IsDying() const { return IsAlive() && _deathInvoked; }
    bool IsMelting() const;
    /// Whether a finished melt breaks it at once, rather than only hiding its picture.
    virtual bool DiesWhenMelted() const { return true; }

    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void Explode() override;
    void Unilluminate() override;
    /// Nothing unless it is spent. The delay stands still while the physics is paused; 0 is at once.
    virtual void Die(float delay);
    void StopDying();

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
    bool HasChangedSince(const Memento& memento) const override;

    void OnCreate() override;

protected:
    virtual void CollisionEffect(Ref<Ball> ball, Vec2 contactPoint);
    virtual void BounceSoundEffect(Vec2 contactPoint, Vec2 incomingVelocity);
    /// After a hit that leaves it standing.
    virtual void GetHit() {}
    virtual void DelayedDeath();
    virtual void ShowDeathParticles();

    /// For kinds with a memento of their own: whether it takes part in a snapshot now, and the common entries.
    bool IsWorthSaving() const { return IsAlive() && !IsDying(); }
    void SaveState(MortalObjectMemento& memento) const;

    int _hits = 0;
    /// The killing hit has been taken.
    bool _hitSent = false;
    bool _deathInvoked = false;

private:
    Routine DieAfter(float delay);

    int hitsResistance = 1;
};

/// Shows one sprite for each hit taken, and breaks when they run out.
class MultiStateMortalObject : public MortalObject {
public:
    std::vector<SpritePtr> stateSprites;

    static void Describe(TypeBuilder<MultiStateMortalObject>& type);

    int GetLives() const override { return static_cast<int>(stateSprites.size()); }
    int GetScore(int rebounds) const override;
    void RestoreFromMemento(const Memento& memento) override;

protected:
    void GetHit() override;
};

}  // namespace glint
