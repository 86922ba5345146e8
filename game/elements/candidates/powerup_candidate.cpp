/*
 * Tracks whether a booster tile occupies a marked place and whether another may be created there.
 * The destruction of that tile frees the place and announces it on the messenger. For undo, a
 * memento holds the tile reference and the chosen flag, and restoring removes a tile that was
 * placed after the snapshot.
 */
#include "elements/candidates/powerup_candidate.h"

#include <algorithm>
#include "core/bus/messenger.h"
#include "elements/boosters/booster_object.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/physics/physics.h"
#include "engine/scene/type_builder.h"

namespace glint {

namespace {

constexpr float CLEARANCE = 0.2f;

struct PowerupCandidateMemento : Memento {
    Ref<MortalObject> instantiatedCandidate;
    bool alreadyChosen = false;
};

}  // namespace

void PowerupCandidate::Describe(TypeBuilder<PowerupCandidate>& type) {
    using Self = PowerupCandidate;
    type.Extends<Candidate>()
        .Field("doubleBall", &Self::doubleBall)
        .Field("doubleBallWeight", &Self::doubleBallWeight)
        .Field("shockWaveBall", &Self::shockWaveBall)
        .Field("shockWaveBallWeight", &Self::shockWaveBallWeight)
        .Field("growingBall", &Self::growingBall)
        .Field("growingBallWeight", &Self::growingBallWeight)
        .Field("fireBall", &Self::fireBall)
        .Field("fireBallWeight", &Self::fireBallWeight)
        .Field("scoreMultBall", &Self::scoreMultBall)
        .Field("scoreMultBallWeight", &Self::scoreMultBallWeight)
        .Field("alreadyChosen", &Self::alreadyChosen)
        .Field("dummyCollider", &Self::dummyCollider);
}
GLINT_COMPONENT(PowerupCandidate);

void PowerupCandidate::OnStart() {
    Candidate::OnStart();
    Messenger::AddListener(events::ObjectDestroyed, this, &PowerupCandidate::OnObjectDestroyed);
}

void PowerupCandidate::Reset() {
    doubleBall = shockWaveBall = growingBall = fireBall = scoreMultBall = true;
    doubleBallWeight = shockWaveBallWeight = growingBallWeight = fireBallWeight = scoreMultBallWeight = 1;
}

// An instantiated object that is not a booster, or a booster no longer active, counts as unused.
bool PowerupCandidate::IsUsed() const {
    const Ref<BoosterObject> tile = instantiatedCandidate.As<BoosterObject>();
    return tile && tile->IsActive();
}

// With no collider inside the radius, `all_of` is true and the place is clear. A collider on a
// child object counts as foreign, because the owners themselves are compared.
bool PowerupCandidate::CanBeCreated(LayerMask canBeCreatedMask) const {
    const auto isOwn = [this](Ref<Collider> collider) { return collider->Object() == Object(); };
    return !IsUsed() &&
           std::ranges::all_of(Physics::OverlapCircle(Object()->Position2D(), CLEARANCE, canBeCreatedMask), isOwn);
}

void PowerupCandidate::OnObjectDestroyed(Ref<MortalObject> objectDestroyed) {
    // The event arrives for other objects too. Both fields are cleared before the broadcast, so a
    // listener that asks again finds the place free.
    if (objectDestroyed != instantiatedCandidate) return;
    instantiatedCandidate = nullptr;
    alreadyChosen = false;
    Messenger::Broadcast(events::BoosterCandidateAvailable);
}

void PowerupCandidate::AddDummyCollider(Ref<SceneObject> newDummyCollider) {
    // Destroying the previous one first means that a mark holds at most one.
    DestroyDummyCollider();
    dummyCollider = newDummyCollider;
}

void PowerupCandidate::DestroyDummyCollider() { Destroy(std::exchange(dummyCollider, nullptr)); }

void PowerupCandidate::OnSaveToMemento(Ref<Caretaker> caretaker) {
    if (!Object()->IsSelfActive()) return;
    auto& memento = caretaker->AddMemento<PowerupCandidateMemento>(this);
    memento.instantiatedCandidate = instantiatedCandidate;
    memento.alreadyChosen = alreadyChosen;
}

void PowerupCandidate::RestoreFromMemento(const Memento& memento) {
    const auto& before = static_cast<const PowerupCandidateMemento&>(memento);
    // Emptying the reference first makes `OnObjectDestroyed` ignore this tile if its destruction
    // is announced, so an undo does not offer the place as newly available.
    if (instantiatedCandidate && !before.instantiatedCandidate)
        Destroy(std::exchange(instantiatedCandidate, nullptr)->Object());
    alreadyChosen = before.alreadyChosen;
}

}  // namespace glint
