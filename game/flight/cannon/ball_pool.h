/// The queue of balls that wait beside the cannon, and the counter that shows their number.
#pragma once

#include <functional>
#include <vector>

#include "core/kinds.h"
#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"

namespace glint {

class Ball;
class SplineBase;
class WorldText;
class TrajectoryDrawer;

/// The balls roll down their chute by themselves; below medium quality the pool moves them along `spline` instead.
class BallPool final : public Component {
public:
    using Queue = std::vector<Ref<SceneObject>>;
    using GetBallCallbackHandler = std::function<void(Ref<SceneObject> ball)>;

    /// From one waiting ball to the next, in radii.
    static constexpr float SLOT_RADII = 2.01f;

    Template ball;
    /// The parent of the waiting balls; new ones appear `spawnMargin` apart along its x axis.
    Ref<SceneObject> spawnPoint;
    float spawnMargin = 0.4f;
    Vec2 initialVelocity;
    float timeBetweenSpawns = 0.25f;
    Ref<SplineBase> spline;
    /// The queue is spaced by its ball radius.
    Ref<TrajectoryDrawer> drawer;

    /// Where a taken ball goes before it is fired, and in how much real time.
    Ref<SceneObject> ballsHideTarget;
    float timeToHideBall = 0.15f;

    Ref<WorldText> remainingBallsText;
    /// How the counter throbs over the last three balls.
    float ballsLeftAnimationTime = 2;
    Curve ballsLeftScaleCurve;
    Color targetColor;
    /// The closing sweep empties the queue without that alarm.
    bool shootingAllLoad = false;
    /// A ball has left the queue for the barrel, from where it is as good as fired.
    Signal<Ref<Ball>> taken;

    static void Describe(TypeBuilder<BallPool>& type);

    void Initialize(int numBalls, const std::vector<Booster>& startingPowerUps = {});
    void AddBall(BallType type);
    /// Starts a fresh queue of that many, one after another.
    void AddBalls(int amount);
    /// From the back.
    void RemoveBalls(int ballsToRemove);
    /// Takes in an existing ball; a negative index appends.
    void RegisterBall(Ref<SceneObject> newBall, int index = -1);
    /// Destroys the old ball. Nothing happens if it is not in the queue.
    void ReplaceBall(Ref<SceneObject> oldBall, Ref<SceneObject> newBall);

    int RemainingBalls() const { return static_cast<int>(_balls.size()); }
    /// The first is the next to be fired.
    const Queue& GetBalls() const { return _balls; }
    Ref<Ball> GetFirstBall() const;
    /// Takes the front ball, and calls back when it has reached the barrel. False when there is none to give yet.
    bool GetBall(GetBallCallbackHandler callback);

    /// Rolls the balls along the curve, starting from their slots moved back by `gap`. A ball that is taken from the
    /// queue meanwhile is let go.
    Routine MoveBallsAlongCurve(Queue balls, Ref<SplineBase> curve, float movementAmount, float duration, int gap);

private:
    void OnStart() override;
    void OnBallDied(Ref<Ball> ball, bool normalDeath);
    Routine SpawnBalls(int amount, std::vector<Booster> startingPowerUps);
    Routine HideBall(Ref<SceneObject> taken, GetBallCallbackHandler callback);
    Routine AnimateBallsAmountText();
    Template TemplateFor(BallType type) const;
    void Adopt(Ref<SceneObject> newBall) const;
    void UpdateBallCounter(int amount, bool animate = false);
    void RestoreCounter();

    Queue _balls;
    bool _spawnFinished = false;
    bool simulate = false;
    Vec3 originalTextScale{1};
    Color originalTextColor;
    bool animatingRemainingBalls = false;
};

}  // namespace glint
