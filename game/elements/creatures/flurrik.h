/// A small snow creature that sits on a tile. Knocked off, it falls, runs to the right edge and cheers the rest on.
#pragma once

#include "elements/base/mortal_object.h"
#include "engine/animation/curve.h"

namespace glint {

class Animator;
class ParticleSystem;

struct FlurrikMemento : MortalObjectMemento {
    bool active = false;
    Vec3 position;
    bool dead = false;
    Vec3 scale;
};

/// Its hit resistance is 0, so the hits of a breakable element pass it by: it scores nothing and sends no "ObjectHit".
class Flurrik : public MortalObject {
public:
    /// It has been given a tile in the move under way.
    bool addedTile = false;
    /// It has been knocked.
    bool dead = false;
    /// Its number in the level, which sets its depth on the floor and how soon it stops cheering.
    int counter = 0;
    /// The progress of the run along the floor, and the height of a scripted jump.
    Curve runCurve;
    /// The progress of a jump from tile to tile.
    Curve jumpCurve;
    Ref<ParticleSystem> showParticles, hitParticles;
    /// How near a ball must come, before scaling.
    float radius = 0.2909493f;

    static void Describe(TypeBuilder<Flurrik>& type);
    static void SetLayerRecursively(Ref<SceneObject> object, int layer);

    Ref<MortalObject> tile() const { return _tile; }
    void SetTile(Ref<MortalObject> newTile);
    /// Pops up on its first tile.
    void Show(Ref<MortalObject> newTile);
    void JumpToTile(Ref<MortalObject> newTile);

    void Idle();
    /// These two play only while it is idling on a tile.
    void Balance() { Fidget("Balance"); }
    void Dancing() { Fidget("Dancing"); }
    virtual void Jump();
    /// For a tutorial: leaps towards the viewer and freezes.
    virtual void JumpAndStop();

    int GetLives() const override { return 0; }
    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void Explode() override { HitWithoutBall(); }
    void Illuminate() override {}
    void Unilluminate() override {}

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
    bool HasChangedSince(const Memento& memento) const override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

protected:
    /// Of the state that is being left.
    static constexpr float FADE = 0.05f;
    static constexpr float TIME_BETWEEN_HOPS = 4;

    static float ScreenAspect();
    /// The name of an animator state.
    static std::string RandomHop();

    virtual Routine JumpAndStopAnimation();
    virtual void GameWon();
    /// Goes to a local place, `height` times `runCurve` above the straight way, and grows to `scale` as it does.
    Routine Leap(Vec3 from, Vec3 to, float height, Vec3 scale);
    Routine IdleWon();
    bool IsIn(std::string_view state) const;
    void SetColliderEnabled(bool enabled) const;

    Ref<Animator> animator;
    bool _jumping = false;
    bool _gameWon = false;

private:
    bool Touches(const Ball& ball) const;
    Vec3 Perch() const;
    void Fidget(std::string_view state);
    Routine _JumpToTile();

    void OnObjectHit(Ref<CollisionableObject> tileHit, Ref<Ball> ball);
    void Knock();
    void DelayedDeath() override;
    Routine Fall();
    Routine MoveToRightAnimation(int position, bool outCamera);
    void Run();
    void IdleFloor();
    Routine IdleFloor_c(float firstDelay);
    void Happy(Ref<Flurrik> flurrik);
    void ReturnToTile(const Vec3& scale);

    float _hitAnimTime = 0.5f;
    /// From the knock to "FlurrikDestroyed".
    float _fallAnimTime = 0.5f;
    Ref<MortalObject> _tile;
    /// It has landed, and may run.
    bool startExitAnimation = false;
    /// It has reached its place at the right edge.
    bool _inRight = false;
    bool _celebrating = false;
    RoutineHandle _tileJump, _idleFloor_c;
};

}  // namespace glint
