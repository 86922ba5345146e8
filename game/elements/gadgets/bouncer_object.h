/// A bumper: it flings balls straight off its surface at a fixed speed, with a rising run of drum notes.
#pragma once

#include "elements/base/unbreakable_object.h"

namespace glint {

class Animator;

class BouncerObject final : public UnbreakableObject {
public:
    static float& bounceSpeed();

    bool customSpeed = false;
    float customBounceSpeed = 12;
    /// The silence after which the notes start again from the lowest; twice this while they are still rising.
    float timeToResetBounceSound = 1.5f;
    Ref<Animator> animator;

    static void Describe(TypeBuilder<BouncerObject>& type);

    std::optional<Vec2> BounceVelocityModifier(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity,
                                               Vec2 contactPoint, Ref<CollisionableObject> previousCurvedObject,
                                               bool& recalculatePrediction) override;
    bool BouncesBodies() const override { return true; }
    void ResetBouncerPitch() { bouncerIndex = 0; }
    void OnCreate() override;

private:
    void GetHit() override;
    void PlayBouncerSound();

    /// In real seconds.
    double lastBouncerTime = 0, maxIndexBouncerTime = 0;
    int bouncerIndex = 0;
    float volumeScale = 1;
};

}  // namespace glint
