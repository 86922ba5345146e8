/// The rule of paint levels: paint so many tiles in each of up to four colours.
#pragma once

#include <array>
#include "core/kinds.h"
#include "play/modes/game_mode.h"

namespace glint {

class CollisionableObject;

class GameModePaint final : public GameMode {
public:
    void Init() override;
    /// The close-up waits until only one colour is missing, and then follows the tiles that a ball will paint in it.
    void RemainingGoalsUpdated(int remaining) override;
    void OnTrajectoryPredicted(Ref<Ball> ball, const TrajectoryData* prediction) override;
    bool CanWinInOneMove() const override { return false; }
    int GetRemainingGoals() const override;
    std::string GetGoalName() const override { return "Paint"; }
    float GetRemainingGoalsPercentage() const override;
    void UpdateGoal() override;

    int Missing(PaintColor color) const;
    bool IsLevelWon() const { return GetRemainingGoals() == 0; }

    /// Paint survives an undo, and so do its counts.
    void OnSaveToMemento(Ref<Caretaker>) override {}
    void RestoreFromMemento(const Memento&) override {}

    bool OneColorLeft = false;
    /// The last of those that are still missing.
    PaintColor LastColor = PaintColor::GREEN;

private:
    static constexpr int COLOR_COUNT = 4;

    void OnTileColored(Ref<CollisionableObject> tile, Ref<Ball> ball, PaintColor color);

    /// By `PaintColor`. A tile that is painted over counts for both colours.
    std::array<int, COLOR_COUNT> _numColorGoals{}, _totalColorGoals{};
};

}  // namespace glint
