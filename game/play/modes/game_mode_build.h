/// The rule of sculpture levels: hit every numbered block, in rising order.
#pragma once

#include <vector>
#include "play/modes/game_mode.h"

namespace glint {

class CollisionableObject;

class GameModeBuild final : public GameMode {
public:
    void Init() override;
    bool CanWinInOneMove() const override { return true; }
    int GetRemainingGoals() const override { return _totalBuildingGoals - NumBuildingGoals(); }
    std::string GetGoalName() const override { return ""; }
    float GetRemainingGoalsPercentage() const override {
        return PercentageLeft(NumBuildingGoals(), _totalBuildingGoals);
    }
    void UpdateGoal() override;

    /// The orders of the blocks hit so far, by their latest hits.
    const std::vector<int>& Sequence() const { return sculpture; }
    bool IsLevelWon() const;
    /// Starts over from the block that was hit last.
    void ResetBuilding();

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;

private:
    int NumBuildingGoals() const { return static_cast<int>(sculpture.size()); }
    void OnObjectHit(Ref<CollisionableObject> element, Ref<Ball> ball);

    int _totalBuildingGoals = 0;
    std::vector<int> sculpture;
    float lastHit = -1;
};

}  // namespace glint
