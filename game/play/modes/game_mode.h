/// The base of the goal rules: one for each type of level, added by the level controller.
#pragma once

#include <string>

#include "elements/undo/memento.h"
#include "elements/undo/originator.h"

namespace glint {

class Ball;
class FinalBounceEffect;
class GameController;
struct LevelData;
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

    /// Whether an undo is worth offering.
    virtual bool CanWinInOneMove() const = 0;
    /// In the mode's own unit: tiles, gems, covers, creatures or points.
    virtual int GetRemainingGoals() const = 0;
    virtual std::string GetGoalName() const = 0;
    /// From 100 at the start down to 0; but the points that are missing, in a score level.
    virtual float GetRemainingGoalsPercentage() const = 0;
    /// Refreshes the goal counter, and reports to `RemainingGoalsUpdated`.
    virtual void UpdateGoal() = 0;

    void OnEnable() override;

protected:
    static const LevelData& SelectedLevel();
    /// A number of the level's mode parameter; `fallback` for no text and, with a warning, for any other text.
    static int ReadNumber(std::string_view text, int fallback = 0);
    /// In whole percent. With nothing to do, all of it is left.
    static float PercentageLeft(int done, int total);

    bool IsDecided() const { return gameAlreadyLost || GameWon(); }
    /// Only the flag: for a mode that tells the controller later.
    static void MarkWon();
    /// Nothing once the level is decided. The arguments may be none.
    void Win(Ref<SceneObject> decidingElement, Ref<Ball> decidingBall);
    /// For the modes that count one thing.
    void ShowGoal(int done, int total) const;
    /// Ends the close-up, unless it is another ball's.
    void GiveUpZoom(Ref<Ball> ball) const;

    int remainingGoals = 0;
};

}  // namespace glint
