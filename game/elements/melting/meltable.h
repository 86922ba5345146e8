/// Lets fire melt the element on the same object.
#pragma once

#include <functional>

#include "elements/undo/originator.h"
#include "engine/render/assets.h"
#include "engine/scene/template.h"

namespace glint {

class CollisionableObject;

class Meltable : public Originator {
public:
    /// The opacity that the melting sprite reaches.
    float maxMeltPower = 0.6f;
    float meltTime = 0.5f;
    Template meltParticles;
    /// The fire drop that falls from an element which a fireball itself has melted.
    Template spreadingFireParticles;
    bool isBurning = false;

    static void Describe(TypeBuilder<Meltable>& type);

    /// Nothing while it is burning already.
    virtual void Melt(int heat, bool meltedByBall) = 0;
    virtual void StopMelt() = 0;
    /// Costs a sturdy element one hit, and finishes any other.
    virtual void Melted();

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento&) override {}
    void OnCreate() override;

protected:
    Ref<CollisionableObject> _collisionableObject;
    bool _meltedByBall = false;

private:
    void ShowMeltEffects() const;
    Routine VanishNextFrame();
};

/// Melts under a sprite that fades in.
class SpriteMeltable final : public Meltable {
public:
    float delayToDisappear = 0.2f;
    Template waterDropParticles;
    SpritePtr meltSprite;

    static void Describe(TypeBuilder<SpriteMeltable>& type);

    void Melt(int heat, bool meltedByBall) override;
    void StopMelt() override;
    void RestoreFromMemento(const Memento& memento) override;
    /// Completes a pending melt at once.
    void OnDisable() override;

private:
    void EnableWaterDropParticles();
    Routine FadeTo(float opacity, std::function<void()> completion);
    void Complete();
    void RemoveOverlay();
    void Cool();

    Ref<SceneObject> _currentWaterDropParticles;
    Ref<SceneObject> _overlay, _overlayPool;
    std::function<void()> onDisableCallback;
};

}  // namespace glint
