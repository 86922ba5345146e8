/// Elements that light up, when a bomb's area takes them in or when they are about to break.
#pragma once

#include "elements/base/collisionable_object.h"
#include "engine/physics/contact_listener.h"

namespace glint {

class IlluminableObject;

/// The mix-in of a bomb: elements report to it as its trigger reaches and leaves them.
class BombArea {
public:
    virtual void AddObject(Ref<IlluminableObject> element) = 0;
    virtual void RemoveObject(Ref<IlluminableObject> element) = 0;
    virtual bool IsExploding() const = 0;

protected:
    virtual ~BombArea() = default;
};

class IlluminableObject : public CollisionableObject, public ContactListener {
public:
    /// By default the sprite that it starts with.
    SpritePtr unilluminated;
    /// Without one, a lit element turns a little transparent.
    SpritePtr illuminated;
    bool illuminatedByBomb = false;

    static void Describe(TypeBuilder<IlluminableObject>& type);

    virtual void Illuminate();
    virtual void Unilluminate();
    /// A bomb has gone off around it.
    virtual void Explode() = 0;

    void InitializeRenderers() override;
    void OnSaveToMemento(Ref<Caretaker>) override {}
    void RestoreFromMemento(const Memento&) override {}
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

protected:
    bool _illuminated = false;
};

/// Scores on every hit, with a ball or without, and never breaks.
class ImmortalObject : public IlluminableObject {
public:
    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void Explode() override {}

protected:
    virtual void GetHit() {}
};

}  // namespace glint
