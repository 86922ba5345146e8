/*
 * Gives loose bodies their contacts, rest detection, speed limit, pause and undo. Contact
 * callbacks gather what is touched in `objectsCollided`, and each physics step compares that with
 * the step before to tell whether the body has come to rest. Pausing stores the motion and
 * resuming puts it back, so code that moves a body during a pause must update the copies too, as
 * `StandStill` does. `Die` only deactivates the object, which lets a memento revive it.
 */
#include "elements/bodies/physics_object.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "elements/base/collisionable_object.h"
#include "elements/board.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/events.h"

namespace glint {
namespace {

constexpr float STILL_SPEED = 0.5f;

}  // namespace

void PhysicsObject::Describe(TypeBuilder<PhysicsObject>& type) {
    type.Field("category", &PhysicsObject::category)
        .Field("sleepTime", &PhysicsObject::sleepTime)
        .Field("bouncerPower", &PhysicsObject::bouncerPower)
        .Field("maxSpeed", &PhysicsObject::maxSpeed);
}
GLINT_COMPONENT(PhysicsObject);

void PhysicsObject::OnCreate() { _rigidbody2D = Get<Body>(); }

void PhysicsObject::OnStart() {
    Originator::OnStart();
    Messenger::AddListener(events::PausePhysics, this, &PhysicsObject::OnPausePhysics);
}

int PhysicsObject::GetScore(int rebounds) const { return Board::DefaultScore(*this, rebounds); }

// Null when each collider is off, as it may be during a pause.
Ref<Collider> PhysicsObject::ActiveCollider() const {
    for (const Ref<Collider>& collider : Object()->GetAll<Collider>()) {
        if (collider->IsEnabled()) return collider;
    }
    return nullptr;
}

void PhysicsObject::OnContactEnter(const Contact& contact) {
    const Ref<SceneObject> other = contact.otherObject;
    // The floor ends the body at once, with no sound, score or bounce.
    if (other->Tag() == "Floor") return Die();
    Touch(other);
    PlayBounceSound(contact.relativeVelocity);
    RestartRest();
    // A ball whose play is over scores nothing, though it still knocks the body about.
    if (const Ref<Ball> ball = other->Get<Ball>()) {
        if (!ball->HasEnded()) Messenger::Broadcast(events::Scored, this, ball);
        return;
    }

    const Ref<CollisionableObject> collisionable = other->Get<CollisionableObject>();
    if (collisionable && collisionable->BouncesBodies()) {
        // A null ball and a power of 0 mark a hit by a body. The element is told the velocity
        // before the next line replaces it.
        collisionable->Hit(nullptr, contact.point, _rigidbody2D->velocity, 0);
        // The speed after a bounce is `bouncerPower` along the normal, however fast the body came
        // in.
        _rigidbody2D->velocity = contact.normal * bouncerPower;
    }
}

// The list is emptied at each physics step, so a lasting contact has to be entered again.
void PhysicsObject::OnContactStay(const Contact& contact) { Touch(contact.otherObject); }

void PhysicsObject::OnTriggerEnter(Ref<Collider> other) {
    if (other->Object()->Tag() != "Hole" || !Board::Sounds()) return;
    SoundManager::Instance()->PlayFallIntoWaterSound(Board::PanAt(other->Object()->Position().x));
}

void PhysicsObject::Touch(Ref<SceneObject> other) {
    // Each object is entered once, though it may touch at several points. Repeats would make the
    // comparison in `TrackRest` see a change where there is none.
    if (std::ranges::count(objectsCollided, other) == 0) objectsCollided.push_back(other);
}

void PhysicsObject::OnPhysicsStep() {
    TrackRest();
    const float speed = glm::length(_rigidbody2D->velocity);
    // Scales both parts alike and so keeps the direction: with a `maxSpeed` of 10, (12, 16) has
    // speed 20 and becomes (6, 8).
    if (speed > maxSpeed) _rigidbody2D->velocity *= maxSpeed / speed;
}

void PhysicsObject::TrackRest() {
    // The same contacts while it slides or rolls along them are no rest, nor is touching nothing while it falls.
    const bool still = glm::length(_rigidbody2D->velocity) < STILL_SPEED;
    // The order of contacts may differ between steps, so they are compared as a set. Any change in
    // them stops the clock, for which -1 stands.
    if (!still || objectsCollided.empty() || !std::ranges::is_permutation(objectsCollided, previousObjectsCollided)) {
        timeStamp = -1;
        isMoving = true;
    } else if (timeStamp < 0) {
        timeStamp = Time::Now();
    } else if (Time::Now() - timeStamp >= sleepTime) {
        isMoving = false;
    }
    // This step's contacts become the previous ones, and the older list is emptied for the next
    // step.
    previousObjectsCollided.swap(objectsCollided);
    objectsCollided.clear();
}

void PhysicsObject::RestartRest() {
    timeStamp = -1;
    isMoving = false;
}

void PhysicsObject::Push(Vec2 forceToApply, Vec2 contactPoint) {
    RestartRest();
    // Applied at the point of contact, so a push off the centre of mass also turns the body.
    _rigidbody2D->AddImpulseAt(forceToApply, contactPoint);
    PlayBounceSound(forceToApply);
}

void PhysicsObject::Die() { Object()->SetActive(false); }

void PhysicsObject::OnPausePhysics(bool pause) {
    // A repeated call with the same value does nothing. A second pause would otherwise store the
    // halted state over the real motion and find no enabled collider to remember.
    if (std::exchange(_paused, pause) == pause) return;
    Body& body = *_rigidbody2D;
    body.kinematic = pause;
    if (pause) {
        velocityCopy = body.velocity;
        positionCopy = body.Position();
        gravityCopy = body.gravityScale;
        // Remembered now, because once it is switched off `ActiveCollider` could not find it for
        // resuming.
        _pausedCollider = ActiveCollider();
    } else {
        // Time spent paused must not count as rest.
        timeStamp = Time::Now();
        body.velocity = velocityCopy;
        Object()->SetPosition2D(positionCopy);
        body.gravityScale = gravityCopy;
    }
    if (_pausedCollider) _pausedCollider->SetEnabled(!pause);
}

void PhysicsObject::OnSaveToMemento(Ref<Caretaker> caretaker) {
    // A body that has gone is left out, so an entry means that it was in play.
    if (!Object()->IsSelfActive()) return;
    auto& memento = caretaker->AddMemento<PhysicsObjectMemento>(this);
    memento.position = Object()->LocalPosition();
    memento.rotation = Object()->LocalEuler().z;
}

void PhysicsObject::RestoreFromMemento(const Memento& memento) {
    const auto& saved = dynamic_cast<const PhysicsObjectMemento&>(memento);
    Object()->SetLocalPosition({saved.position, 0});
    Object()->SetLocalEuler({0, 0, saved.rotation});
    StandStill();
}

void PhysicsObject::StandStill() {
    // The copy is cleared as well; otherwise a body restored during a pause would fly off with its
    // old velocity on resuming.
    _rigidbody2D->velocity = velocityCopy = {};
    _rigidbody2D->angularVelocity = 0;
    // For the same reason, resuming must find the restored position here and not the one from
    // before the undo. Callers therefore place the object first.
    positionCopy = Object()->Position2D();
    Object()->SetActive(true);
}

}  // namespace glint
