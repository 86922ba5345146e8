/// The base of the goal rules: one for each type of level, added by the level controller.
#pragma once

#include <string>

#include "elements/undo/memento.h"
#include "elements/undo/originator.h"

namespace glint {

class Ball;
class FinalBounceEffect;
class GameController;
struct TrajectoryData;

/// For the modes whose whole state is one count.
struct GameModeBaseMemento : Memento {
    int numGoals = 0;
};

class GameMode : public Originator {
public:
    /// The level has been lost, and can no longer be won.
    bool gameAlreadyLost = false;
    /// With no more goals than this left, the close-up is armed.
    int remainingGoalsToActivateZoom = 3;
    Ref<GameController> gameController;
    /// It registers itself.
    Ref<FinalBounceEffect> finalBounceEffect;

    /// Set before the controller hears of the win, so that the rest of the winning shot sees it.
    static bool GameWon();

    /// Counts the goals and subscribes, once the level is in place.
    virtual void Init() {}
    virtual void ShowMoreBallsPopover();
    virtual void BallDied(Ref<Ball> /*ball*/) {}
    /// The cannon is empty and nothing is in play.
    virtual void NoMoreBalls();
    virtual void RemainingGoalsUpdated(int remaining);
    /// Decides on the close-up. The prediction may be null.
    virtual void OnTrajectoryPredicted(Ref<Ball> ball, const TrajectoryData* prediction);

    virtual bool CanWinInOneMove() const = 0;
    virtual int GetRemainingGoals() const = 0;
    virtual std::string GetGoalName() const = 0;
    virtual float GetRemainingGoalsPercentage() const = 0;
    /// Refreshes the goal counter, and reports to `RemainingGoalsUpdated`.
    virtual void UpdateGoal() = 0;

    void OnEnable() override;

protected:
    /// Nothing once the level is decided. The arguments may be none.
    void Win(Ref<SceneObject> decidingElement, Ref<Ball> decidingBall);

    int remainingGoals = 0;
};

}  // namespace glint
