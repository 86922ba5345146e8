/// Loose bodies on the board, which fall, roll and are pushed about by balls.
#pragma once

#include <vector>

#include "elements/score_object.h"
#include "elements/undo/originator.h"
#include "engine/physics/contact_listener.h"

namespace glint {

class Body;

struct PhysicsObjectMemento : Memento {
    Vec2 position;
    float rotation = 0;
};

class PhysicsObject : public Originator, public IScoreObject, public ContactListener {
public:
    std::string category = "default";
    /// It is at rest once it has touched the same objects for this long.
    float sleepTime = 0.5f;
    /// The speed that a bouncer gives it.
    float bouncerPower = 10;
    float maxSpeed = 10;

    static void Describe(TypeBuilder<PhysicsObject>& type);

    const std::string& Category() const override { return category; }
    int GetScore(int rebounds) const override;
    bool IsMoving() const { return isMoving && Object()->IsSelfActive(); }

    /// The impulse of a ball in computed flight.
    virtual void Push(Vec2 forceToApply, Vec2 contactPoint);
    virtual void Die();

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnTriggerEnter(Ref<Collider> other) override;

protected:
    virtual void PlayBounceSound(Vec2 /*incomingVelocity*/) {}
    /// The first that is enabled.
    Ref<Collider> ActiveCollider() const;
    /// Brings it back into play, without speed, where it is now.
    void StandStill();

    Ref<Body> _rigidbody2D;

private:
    void OnPausePhysics(bool pause);
    void Touch(Ref<SceneObject> other);
    void TrackRest();
    void RestartRest();

    std::vector<Ref<SceneObject>> previousObjectsCollided, objectsCollided;
    bool isMoving = false;
    /// Since when it has touched the present objects; negative for not yet.
    float timeStamp = -1;

    bool _paused = false;
    Ref<Collider> _pausedCollider;
    Vec2 velocityCopy, positionCopy;
    float gravityCopy = 0;
};

}  // namespace glint
