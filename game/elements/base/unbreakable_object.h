/// Elements that neither break nor light up.
#pragma once

#include "elements/base/collisionable_object.h"
#include "engine/physics/contact_listener.h"

namespace glint {

/// Scores when a ball hits it.
class UnbreakableObject : public CollisionableObject {
public:
    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void OnSaveToMemento(Ref<Caretaker>) override {}
    void RestoreFromMemento(const Memento&) override {}

protected:
    virtual void GetHit() {}
};

struct NoScoreUnbreakableObjectMemento : Memento {};

/// Only knocks like stone. Undo brings it back if fire has taken it.
class NoScoreUnbreakableObject : public UnbreakableObject {
public:
    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
};

/// Balls pass through it, and it knows which are inside.
class TriggerUnbreakableObject : public UnbreakableObject, public ContactListener {
public:
    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    /// A ball in computed flight, whose collider is off, calls this itself.
    void OnTriggerExit(Ref<Collider> other) override;
    void OnStart() override;

protected:
    void OnBallConverted(Ref<Ball> oldBall, Ref<Ball> newBall) override;

    /// The kinds add to it.
    std::vector<Ref<Ball>> _travellingBalls;
};

}  // namespace glint
