/// A heart-shaped gem in one of several colours, which glows when it is knocked.
#pragma once

#include "elements/bodies/droppable_object.h"
#include "engine/animation/curve.h"
#include "engine/render/assets.h"

namespace glint {

class PolygonCollider;
class SpriteRenderer;

class TrollGem final : public DroppableObject {
public:
    Ref<SpriteRenderer> illuminatedSprite;
    /// These four have one entry for each colour.
    std::vector<SpritePtr> colors;
    std::vector<SpritePtr> illuminated;
    std::vector<Ref<PolygonCollider>> colliders;
    std::vector<Color> splashParticlesColors;
    Template splashParticles;

    Curve illuminateCurve, unilluminateCurve;
    float illuminateTime = 0.2f;
    float stayIlluminatedTime = 1.5f;
    float unilluminateTime = 0.3f;

    static void Describe(TypeBuilder<TrollGem>& type);

    /// Takes that colour, if there is one.
    void SetSprite(int index);

    void OnDisable() override;
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void PlayBounceSound(Vec2 incomingVelocity) override;
    bool IsRevealed(const Renderer& renderer) const override;
    Color SplashColor() const;
    Ref<SceneObject> Splash(const Vec3& place) const;
    Vec3 SplashPlace(Vec2 surface) const;
    Routine Glow();

    Ref<SpriteRenderer> _spriteRenderer;
    int _index = 0;
    bool flurriksBoxScoreGiven = false;
    RoutineHandle _glow;
};

}  // namespace glint
