/// The burning ball: it drops flames, melts the covers that it passes, and cannot be put out.
#pragma once

#include "flight/balls/ball.h"

namespace glint {

class Fireball : public Ball {
public:
    Ref<SceneObject> flameParticles;
    /// One flame drop.
    Template spreadingFireParticles;
    float minTimeBetweenDrops = 1;
    float maxTimeBetweenDrops = 3;

    static void Describe(TypeBuilder<Fireball>& type);

    virtual void GoingThroughObject(Ref<SceneObject> other, int heat);

    void FallsIntoWater() override;
    void Evaporate(Vec2) override {}
    using Ball::Die;
    void Die(const Template& particle) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine DropFire();

    /// Never cleared: a ball that has been hidden drops no more.
    bool droppingFire = false;
};

class StickyFireball final : public Fireball {};

/// The trigger around a fireball that finds what its flame passes through.
class FireballIceDetector final : public Component, public ContactListener {
public:
    Ref<Fireball> fireball;
    int heat = 1;

    static void Describe(TypeBuilder<FireballIceDetector>& type);

    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace glint
