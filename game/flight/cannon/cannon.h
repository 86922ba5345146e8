/// The cannon: drags turn its barrel, it keeps the aim line up to date, and it fires the front ball of its queue.
#pragma once

#include <vector>

#include "core/kinds.h"
#include "engine/animation/curve.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"

namespace glint {

class Ball;
class BallPool;
class IntroTutorial;
class LensFlare;
class ParticleSystem;
class SpriteRenderer;
class TrajectoryDrawer;

/// Barrel angles are degrees: 0 fires to the left, 90 straight down and 180 to the right.
class Cannon final : public Component {
public:
    /// The range of the closing sweep, and that of the player.
    static constexpr float MIN_ANGLE = 1, MAX_ANGLE = 179;
    static constexpr float MIN_ANGLE_USER = -5, MAX_ANGLE_USER = 185;

    /// The barrel, and the muzzle on its -x axis.
    Ref<SceneObject> rotator, spawner;
    Ref<TrajectoryDrawer> drawer;
    Ref<BallPool> pool;
    Ref<IntroTutorial> introTutorial;
    Ref<LensFlare> superAimFlare;
    float superAimFlareBrightness = 1;
    Template shootParticle, dummyBall, dummyShootParticle;
    /// For the barrel's kick.
    Signal<> fired;

    /// The least real time between shots.
    float shootDelay = 0.5f;
    int defaultSimulatedBounces = 1;
    /// Between drawings of the aim line while the barrel stands.
    float lineRefreshPeriod = 1.f / 30;
    /// It refuses to shoot.
    bool locked = false;
    /// The closing sweep is under way.
    bool shootingAllLoad = false;

    /// The sweep's base duration, and its factor by the number of balls left.
    float ballShootingAnimDuration = 0.15f;
    Curve shotallAcceleration;
    /// With more balls than this, the sweep first swings to its near end.
    int maxBallsWithoutCollect = 5;
    float startShootingAnimDuration = 0.5f;
    Curve endAnimCurve;

    /// Degrees for each inch dragged, before the gains below.
    float sensitivityMultiplier = 1;
    /// Gains by the drag's speed in inches a second, by its age, and by the screen's width in inches.
    Curve sensitivityCurve, initialDragCurve, screenSizeMultiplierCurve;
    bool verticalControl = true;
    bool useDynamicPrecision = true;
    /// Finer control while super aim is armed.
    bool superAimReinforcing = true;
    float accelerationSmoothingThreshold = 10;
    float timeSmoothingThreshold = 0.3f;
    float initialDragThreshold = 0.6f;
    float initialDragDuration = 0.5f;
    float zoomingGlassFactor = 4;
    /// How many frames the slowest drag outlasts its last movement.
    int frames = 4;

    float screenSizeMultiplier = 1;
    /// From 0 while the player aims with care to 1 in a fast drag.
    float dynamicPrecision = 1;
    /// Degrees a frame.
    float RotatorAngularSpeed = 0;

    static void Describe(TypeBuilder<Cannon>& type);
    /// The speed at which balls leave.
    static float& FIREPOWER();
    static BallType GetBallType(Booster booster);

    /// Fills the queue, booster balls first, and draws the aim line.
    void Initialize(int numBalls, const std::vector<Booster>& startingPowerUps = {});
    void AddBall();
    int RemainingBalls() const;

    /// False, with nothing changed, when it may not fire now. The ball leaves a moment later.
    bool Shoot();
    /// Fires without asking whether it may.
    bool ShootBall();
    /// Sweeps the board with all the balls that are left.
    void ShootAll();
    void AccelerateShootAll();
    void ShootDummyBall();
    void StopDummyBallsIntroTutorial();

    /// From -90 to 270.
    float Angle() const;
    /// Also ends any drag.
    void SetRotation(float angle);
    void SetMultiplier(float multiplier) { sensitivityMultiplier = multiplier; }
    /// The velocity of the next shot.
    Vec3 GetDrawLongData() const;
    /// Whether the aim line follows the aim.
    void SetDrawLine(bool draw) { _drawLine = draw; }
    void SetFlare(bool shown);
    /// The next shot is an ordinary one again.
    void DisarmSuperAim();

    static Routine FadeSprite(Ref<SpriteRenderer> sprite, float target, float time);
    /// Switched off, the living particles hurry to their end.
    static void SetEmission(Ref<ParticleSystem> particles, bool on);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFingerMoved(const Vec3& delta);
    void OnBallDied(Ref<Ball> ball, bool normalDeath);
    void OnPowerUpSelected(PowerUpType powerUp);
    void OnCannonLoseFocus(bool lose) { _drawLine = !lose; }

    void TurnTo(float angle);
    Vec2 SmoothDrag(Vec2 drag, float acceleration) const;
    float Leverage(Vec2 drag) const;
    float UpdatePrecision(float sensitivity, float acceleration);
    void EndDrag();

    Vec3 FiringAxis() const;
    void Fire(Ref<SceneObject> ballObject, bool swept);
    void ShowShot(const Template& muzzleEffect);
    Routine FadeFlare(float duration);

    Routine Sweep();
    Routine CashInBoosters();
    Routine EnterSweepRange();
    Routine SwingTo(float end);
    Routine FireTowards(float end);

    float _currentFirePower = 0;
    double lastShootTime = -INFINITY;
    float shootAllSpeedModifier = 0.55f;
    std::vector<Ref<SceneObject>> _dummyBalls;

    bool _drawLine = true;
    float _elapsedTime = 0;

    bool _dragging = false;
    float _dragTime = 0;
    double _lastDragTime = 0;
    /// The last movement, smoothed, in inches.
    Vec2 lastPosDelta;
};

}  // namespace glint
