/// The one-use tiles that give their effect to the first ball that hits them. They score nothing.
#pragma once

#include <vector>

#include "elements/base/mortal_object.h"

namespace glint {

class Animator;

class BoosterObject : public MortalObject {
public:
    /// At the point of impact.
    Template hitParticles;
    /// Shown while the boosters pack flies the tile to a waiting ball.
    Ref<SceneObject> trail;

    static void Describe(TypeBuilder<BoosterObject>& type);

    bool IsActive() const { return Object()->IsActive(); }

    /// The tile is used and gone within this call.
    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void OnFlameDrop(std::optional<PaintColor> paint) override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void RestoreFromMemento(const Memento& memento) override;
    void OnStart() override;

protected:
    /// Whether a bomb or a fire drop can set it off, in which case its effect may get no ball.
    virtual bool WorksWithoutBall() const { return false; }
    virtual void BoosterEffect(Ref<Ball> ball) = 0;
    void ShowDeathParticles() override;

private:
    void NoteBlow(const Vec3& place, Vec2 fromSide);

    Vec3 _hitPosition;
    Quat _hitRotation;
    float _hitAngle = 0;
    bool _used = false;
};

class BallDoublerObject final : public BoosterObject {
public:
    /// The second ball leaves at one of these, in degrees anticlockwise from the right.
    std::vector<float> exitAngles;

    static void Describe(TypeBuilder<BallDoublerObject>& type);

    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;

private:
    void BoosterEffect(Ref<Ball> ball) override;
    void BounceSoundEffect(Vec2 contactPoint, Vec2 incomingVelocity) override;
};

/// Changes a ball's kind. A ball that has nothing to gain rebounds, and leaves the tile standing.
class BallModifierObject final : public BoosterObject {
public:
    BallType ballType = BallType::NORMAL;

    static void Describe(TypeBuilder<BallModifierObject>& type);

    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void OnStart() override;

private:
    void BoosterEffect(Ref<Ball> ball) override;
    void BounceSoundEffect(Vec2 contactPoint, Vec2 incomingVelocity) override;

    Ref<Animator> _animator;
};

class ScoreMultiplierObject final : public BoosterObject {
public:
    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;

private:
    bool WorksWithoutBall() const override { return true; }
    void BoosterEffect(Ref<Ball> ball) override;
};

class ShockWaveObject final : public BoosterObject {
public:
    Template bombPrefab;

    static void Describe(TypeBuilder<ShockWaveObject>& type);

    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    /// Shows a developer the reach of its bomb.
    void DrawGizmos() const;

private:
    bool WorksWithoutBall() const override { return true; }
    void BoosterEffect(Ref<Ball> ball) override;
};

}  // namespace glint
