/// Marks a place that a booster tile may take.
#pragma once

#include "elements/candidates/candidate.h"
#include "engine/scene/layers.h"

namespace glint {

class PowerupCandidate final : public Candidate {
public:
    /// The kinds that may stand here, and their chances.
    bool doubleBall = true, shockWaveBall = true, growingBall = true, fireBall = true, scoreMultBall = true;
    int doubleBallWeight = 1, shockWaveBallWeight = 1, growingBallWeight = 1, fireBallWeight = 1,
        scoreMultBallWeight = 1;
    bool alreadyChosen = false;
    /// Holds the place until the tile arrives.
    Ref<SceneObject> dummyCollider;

    static void Describe(TypeBuilder<PowerupCandidate>& type);

    /// Its booster tile is still there to be taken.
    bool IsUsed() const;
    /// Unused, and with no collider but its own in the way. The mask is `TileToBooster`'s.
    bool CanBeCreated(LayerMask canBeCreatedMask) const;
    /// Allows every kind, with equal chances.
    void Reset();
    void AddDummyCollider(Ref<SceneObject> newDummyCollider);
    void DestroyDummyCollider();

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
    void OnStart() override;

private:
    void OnObjectDestroyed(Ref<MortalObject> objectDestroyed);
};

}  // namespace glint
