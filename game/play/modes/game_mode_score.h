/// The rule of score levels: reach a number of points. The shot that reaches it is played out first.
#pragma once

#include "play/modes/game_mode.h"

namespace glint {

class GameModeScore final : public GameMode {
public:
    void Init() override;
    bool CanWinInOneMove() const override { return false; }
    /// Negative once the goal is passed.
    int GetRemainingGoals() const override;
    std::string GetGoalName() const override { return ""; }
    float GetRemainingGoalsPercentage() const override { return static_cast<float>(GetRemainingGoals()); }
    void UpdateGoal() override;

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento&) override { OnScoreChanged(); }

private:
    void OnScoreChanged() { OnScored(nullptr, nullptr); }
    void OnScored(Ref<Component> scorer, Ref<Ball> ball);
    Routine WinAfterLastBall(Ref<Component> scorer, Ref<Ball> ball);

    int goalScore = 0;
};

}  // namespace glint
