/// A loose body that the player must bring down into a hole or the creatures' box.
#pragma once

#include "elements/bodies/physics_object.h"
#include "engine/scene/template.h"

namespace glint {

class DroppableObject : public PhysicsObject {
public:
    /// Bodies settle in silence when a level opens.
    static constexpr float TIME_TO_START_PLAYING_SOUNDS = 2;

    Template dieParticle;
    Template boxParticle;

    static void Describe(TypeBuilder<DroppableObject>& type);
    /// Shared by all; each reads it when it starts.
    static float& gravityScale();

    /// Counts as a drop, wherever it happens.
    void Die() override;
    /// It then holds still until the undo has finished.
    void RestoreFromMemento(const Memento& memento) override;

    void OnStart() override;
    void OnTriggerEnter(Ref<Collider> other) override;

protected:
    /// It has fallen into a hole since it was laid or restored.
    bool InWater() const { return _inWater; }
    void PlayBounceSound(Vec2 incomingVelocity) override;
    int Points(const std::string& key) const;

private:
    void OnUndoFinished();
    void LandInBox(Ref<SceneObject> box);

    float _startTime = INFINITY;
    bool _inWater = false;
};

}  // namespace glint
