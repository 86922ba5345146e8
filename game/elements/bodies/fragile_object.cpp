/*
 * Breaks a loose body into flying shards. A live ball, a hole, the floor or a push leads to `Die`,
 * which hides the body, broadcasts the break and throws the pieces outwards. Once the level is
 * won, only a hole can still break it. The body itself is kept, so that its memento can bring it
 * back.
 */
#include "elements/bodies/fragile_object.h"

#include "core/bus/messenger.h"
#include "elements/board.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"

namespace glint {
namespace {

/// The impulse on a shard, for each unit that it lies from the middle.
constexpr float SCATTER = 10;

}  // namespace

void FragileObject::Describe(TypeBuilder<FragileObject>& type) {
    type.Extends<PhysicsObject>().Field("hits", &FragileObject::hits).Field("breakPieces", &FragileObject::breakPieces);
}
GLINT_COMPONENT(FragileObject);

void FragileObject::OnContactEnter(const Contact& contact) {
    const bool hole = contact.otherObject->Tag() == "Hole";
    // Returns before the base class, so a won level also ignores the floor, where the base would
    // call `Die`.
    if (Board::IsWon() && !hole) return;
    PhysicsObject::OnContactEnter(contact);
    const Ref<Ball> ball = contact.otherObject->Get<Ball>();
    // A ball whose play is over only knocks the body, as the base class has already done.
    if (hole || (ball && !ball->HasEnded())) Die();
}

void FragileObject::Push(Vec2 forceToApply, Vec2 contactPoint) {
    PhysicsObject::Push(forceToApply, contactPoint);
    if (!Board::IsWon()) Die();
}

void FragileObject::Die() {
    PhysicsObject::Die();
    Messenger::Broadcast(events::FragileObjectBroken);
    for (const Template& piece : breakPieces) {
        // Placed under the body's parent, since the body itself is now inactive and would hide its
        // children.
        const Ref<SceneObject> shard = Instantiate(piece, Object()->Position(), {}, Object()->Parent());
        const Vec2 middle = shard->GetInChildren<PolygonCollider>()->WorldBounds().Center();
        // Shards share one origin, but their colliders lie off it, and that offset gives the
        // direction. A middle 0.5 to the right gets an impulse of (5, 0).
        shard->GetInChildren<Body>()->AddImpulse((middle - Object()->Position2D()) * SCATTER);
    }
}

void FragileObject::OnSaveToMemento(Ref<Caretaker> caretaker) {
    if (!Object()->IsSelfActive()) return;
    auto& memento = caretaker->AddMemento<FragileObjectMemento>(this);
    // World values, unlike the local ones of the base class, so saving and restoring must change
    // together.
    memento.position = Object()->Position2D();
    memento.rotation = Object()->WorldEuler().z;
    memento.hits = hits;
}

void FragileObject::RestoreFromMemento(const Memento& memento) {
    const auto& saved = dynamic_cast<const FragileObjectMemento&>(memento);
    Object()->SetPosition({saved.position, 0});
    Object()->SetWorldEuler({0, 0, saved.rotation});
    hits = saved.hits;
    // Comes last, because it copies the restored position for a paused body and then activates it.
    StandStill();
}

}  // namespace glint
