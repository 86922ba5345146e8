/// The rule of heart levels: bring every loose gem down off the board.
#pragma once

#include <vector>
#include "play/modes/game_mode.h"

namespace glint {

class DroppableObject;

class GameModeDrop final : public GameMode {
public:
    /// The longest that an offer of more balls waits for the board to settle, in real seconds.
    float timeout = 10;

    void Init() override;
    /// Gems roll on after the last ball, and may yet win the level.
    void NoMoreBalls() override;
    bool CanWinInOneMove() const override { return false; }
    int GetRemainingGoals() const override { return _totalGoals - _numGoals; }
    std::string GetGoalName() const override { return "TrollGems"; }
    float GetRemainingGoalsPercentage() const override { return PercentageLeft(_numGoals, _totalGoals); }
    /// Reports no remaining goals: there is no close-up in these levels.
    void UpdateGoal() override { ShowGoal(_numGoals, _totalGoals); }

    bool IsDroppableMoving() const;

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;

private:
    void OnDroppableObjectDrop(Ref<DroppableObject> gem, Ref<Ball> ball);
    void OnCloseMoreBallsPopUp(bool continuePlaying, int balls, const std::string& storeItem);
    bool IsSomethingDying() const;
    Routine WaitForDying();
    Routine WaitForMovement();
    void HoldDroppables(bool held) const;

    int _numGoals = 0, _totalGoals = 0;
    std::vector<Ref<DroppableObject>> _droppables;
    bool timeOutReached = false;
};

}  // namespace glint
