/// A layer on an element that takes the contacts from its open side in the element's place.
#pragma once

#include <array>
#include <optional>

#include "elements/score_object.h"
#include "elements/undo/originator.h"
#include "engine/physics/physics_material.h"
#include "engine/render/assets.h"
#include "engine/scene/template.h"

namespace glint {

class Ball;
class CollisionableObject;

/// Its object is a child of the element's, and its own first child draws it.
class Cover : public Originator, public IScoreObject {
public:
    std::string category = "default";
    Ref<CollisionableObject> collisionableObject;
    Asset<PhysicsMaterial> material;
    Template deathParticles;
    Template appearParticles;
    SpritePtr curvedSprite;
    /// The open area's corners, clockwise from the top left.
    std::array<Vec2, 4> rangePoints{
        {{-0.291435f, 0.2621326f}, {0.3080205f, 0.2621326f}, {0.3080205f, 0.03884125f}, {-0.291435f, 0.03884125f}}};

    static void Describe(TypeBuilder<Cover>& type);

    const std::string& Category() const override { return category; }
    /// Unbroken, on an element that still stands.
    bool IsActive() const;

    /// Takes the hit and gives the ball's new velocity; none, and nothing happens, for a contact out of range.
    virtual std::optional<Vec2> Bounce(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity, Vec2 contactPoint);
    /// The same answer without the hit, for predictions.
    virtual std::optional<Vec2> BounceVelocityModifier(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity,
                                                       Vec2 contactPoint) const;
    virtual bool HitInRange(Vec2 contactPoint) const;
    virtual void GetHit(Ref<Ball> ball, Vec2 contactPoint) = 0;
    /// Plays `appearParticles` on the element.
    void ShowAppearance() const;

protected:
    bool isActive = true;
};

/// Breaks at the first hit.
class SnowCover final : public Cover {
public:
    int GetScore(int rebounds) const override;
    void GetHit(Ref<Ball> ball, Vec2 contactPoint) override;
    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
};

/// Turned about z by more than a quarter turn either way.
bool IsUpsideDown(const Quat& rotation);

}  // namespace glint
