/*
 * Handles a loose body that has to be brought down. Falling into a hole is announced once and
 * shown with a splash, while landing in a box plays a chime and ends in `Die`, which reports the
 * drop and adds its points. An undo makes the body kinematic and lets it count again;
 * `UndoFinished` sets it moving.
 */
#include "elements/bodies/droppable_object.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "elements/board.h"
#include "elements/events.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

constexpr float PARTICLE_LIFETIME = 2;
// Its length is about 14.1, above the highest limit in `CHIMES`, so a landing in the box sounds at
// full volume.
constexpr Vec2 BOX_IMPACT{10, 10};
constexpr float BOX_PARTICLE_X = 1.125f, BOX_PARTICLE_Z = -0.7f;

struct Chime {
    float leastSpeed;
    std::size_t clip;
    float volume;
};
// Ordered from fast to slow, because the first entry that fits is played: a speed of 7 misses 9,
// meets 6 and plays clip 0 at 0.85. Below 1 there is no sound.
constexpr Chime CHIMES[] = {{9, 0, 1}, {6, 0, 0.85f}, {2.5f, 1, 0.7f}, {1, 1, 0.3f}};

struct DroppableSettings {
    float gravityScale = 1;
};

}  // namespace

void DroppableObject::Describe(TypeBuilder<DroppableObject>& type) {
    type.Extends<PhysicsObject>()
        .Field("dieParticle", &DroppableObject::dieParticle)
        .Field("boxParticle", &DroppableObject::boxParticle);
}
GLINT_COMPONENT(DroppableObject);

// Returns a reference, so assigning to it changes the value for bodies that start later. Those
// already started keep what they read in `OnStart`.
float& DroppableObject::gravityScale() { return World::Service<DroppableSettings>().gravityScale; }

void DroppableObject::OnStart() {
    PhysicsObject::OnStart();
    Messenger::AddListener(events::UndoFinished, this, &DroppableObject::OnUndoFinished);
    _startTime = Time::Now();
    _rigidbody2D->gravityScale = gravityScale();
}

void DroppableObject::OnTriggerEnter(Ref<Collider> other) {
    if (other->Object()->Tag() == "Box") return LandInBox(other->Object());
    // One that leaps back off the inside of a rim and falls in again is not new.
    if (other->Object()->Tag() != "Hole" || std::exchange(_inWater, true)) return;

    Messenger::Broadcast(events::DroppableInTheHole, this);
    PhysicsObject::OnTriggerEnter(other);
    if (!dieParticle) return;
    const float halfHeight = Get<Collider>()->WorldBounds().Extents().y;
    // Placed at the body's lower edge, and 10 less in z.
    Destroy(Instantiate(dieParticle, Object()->Position() - Vec3(0, halfHeight, 10)), PARTICLE_LIFETIME);
}

void DroppableObject::LandInBox(Ref<SceneObject> box) {
    PlayBounceSound(BOX_IMPACT);
    if (boxParticle) {
        const Ref<SceneObject> effect = Instantiate(boxParticle, box);
        // The effect hangs on the box at a fixed x and z; only its height follows the place where
        // the body came in.
        effect->SetLocalPosition({BOX_PARTICLE_X, box->ToLocal(Object()->Position()).y, BOX_PARTICLE_Z});
        Destroy(effect, PARTICLE_LIFETIME);
    }
    Die();
}

void DroppableObject::Die() {
    // The body is already inactive when listeners hear of the drop.
    PhysicsObject::Die();
    Messenger::Broadcast(events::DroppableObjectDrop, this, nullptr);
    Board::AddScore(Points("dropPoints"));
}

int DroppableObject::Points(const std::string& key) const {
    // The fraction is cut off, so 12.9 gives 12. A key that the table lacks gives 0.
    return static_cast<int>(Board::ScoringValue(category, key));
}

void DroppableObject::PlayBounceSound(Vec2 incomingVelocity) {
    const Ref<GameSounds> bank = Board::Sounds();
    // Before `OnStart` the start time is infinite, which also keeps the body silent.
    if (!bank || Time::Now() - _startTime < TIME_TO_START_PLAYING_SOUNDS) return;
    for (const Chime& chime : CHIMES) {
        // An entry whose clip the bank lacks is passed over, and a slower one may still play.
        if (glm::length(incomingVelocity) < chime.leastSpeed || chime.clip >= bank->hearts.size()) continue;
        return SoundManager::Instance()->PlayOneShot(bank->hearts[chime.clip], chime.volume);
    }
}

void DroppableObject::RestoreFromMemento(const Memento& memento) {
    // Holds the body in its restored place while the rest of the undo goes on.
    _rigidbody2D->kinematic = true;
    _inWater = false;
    PhysicsObject::RestoreFromMemento(memento);
}

void DroppableObject::OnUndoFinished() { _rigidbody2D->kinematic = false; }

}  // namespace glint
