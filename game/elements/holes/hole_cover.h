/// The ice that closes a hole until it has been hit often enough: a plain sheet, or a cube with a creature inside.
#pragma once

#include "elements/base/mortal_object.h"
#include "engine/animation/curve.h"
#include "engine/render/drawable.h"

namespace glint {

class Animator;
class FlurrikHole;
class ParticleSystem;

class HoleCover final : public MortalObject {
public:
    /// Setting the covers up makes no noise.
    static constexpr float TIME_TO_START_PLAYING_SOUNDS = 2;

    /// The cube rather than the sheet. Set it before the cover is activated.
    bool showFlurrikCovers = true;
    int maxHits = 0;
    /// The hole below, which is inactive for as long as it is covered.
    Ref<SceneObject> waterCollider;
    Template ballDieParticles;

    /// The sheet after that many hits.
    std::vector<SpritePtr> spriteForEachHit;
    Ref<SceneObject> holeUncoveredParticles;

    /// Carries the cubes and the creature.
    Ref<SceneObject> child;
    Ref<SceneObject> iceCube, iceCubeBroken;
    Ref<FlurrikHole> flurrik;
    /// The cube flies in after this long, its way and its size following the curves.
    float startDelay = 0;
    Curve runCurve, scaleCurve;
    Ref<SceneObject> showParticlesFlurriks, splashParticlesFlurriks;
    Ref<ParticleSystem> holeUncoveredParticlesFlurriks;

    static void Describe(TypeBuilder<HoleCover>& type);

    int HitsResistance() const override { return _hitsResistance; }
    /// Takes the level's digit for the hole: the cover then needs one hit fewer than that, so 1 is an open hole.
    void SetHitsResistance(int value) override;
    int GetLives() const override { return _hitsResistance; }
    bool DiesWhenMelted() const override { return false; }

    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void Illuminate() override {}
    /// Opens the hole at once, whatever the delay.
    void Die(float delay) override;

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
    bool HasChangedSince(const Memento& memento) const override;

    void OnCreate() override;
    void OnStart() override;

private:
    void CollisionEffect(Ref<Ball> ball, Vec2 contactPoint) override;
    void GetHit() override;
    void UpdateSprite(bool playCoverBreak, bool hardCoverBreak);
    void PlayBreakSound() const;
    void SetWaterOpen(bool open) const;

    void UpdateSheet();
    void SetSheetStanding(bool standing);

    void ShowCube() const;
    void CrackCube(bool playCoverBreak, bool hardCoverBreak);
    void ShatterCube();
    void MendCube(const Vec3& position);
    void ShowAnimation();
    Routine _Show(Ref<SceneObject> elem);
    void SettleCube() const;
    void StartStruggling();
    /// The creature tries to get out every `range` seconds; 0 is every so often.
    Routine IdleScape_c(float range);
    static void ChangeSortingLayer(Ref<SceneObject> elem, SortingLayer layer);

    Ref<Animator> _animator;
    RoutineHandle _idleScape_c, _flyIn;
    int _hitsResistance = 0;
    float lastHitTime = -INFINITY;
    float _startTime = INFINITY;
    /// As the scene has them, for an undo to go back to.
    Vec2 _wholeColliderOffset;
    Vec3 _cubeScale, _trappedPosition;
};

}  // namespace glint
