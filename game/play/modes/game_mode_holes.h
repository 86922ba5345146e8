/// The rule of hole levels: break the ice that closes the holes at the foot of the board.
#pragma once

#include "elements/holes/hole_covers.h"
#include "play/modes/game_mode.h"

namespace glint {

class GameModeHoles final : public GameMode {
public:
    static void Describe(TypeBuilder<GameModeHoles>& type);

    void Init() override;
    /// A cover that is still breaking may win the level.
    void NoMoreBalls() override;
    bool CanWinInOneMove() const override;
    int GetRemainingGoals() const override { return _coveredHoles; }
    std::string GetGoalName() const override { return "IceCovers"; }
    float GetRemainingGoalsPercentage() const override;
    void UpdateGoal() override;

    /// Of all covers together.
    int RequiredHits() const;

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;

private:
    void OnStartAnimationInProgress(float progress);
    void SetUpCovers() const { _holeCovers->Init(_holeCoversResistances, showFlurrikCovers); }
    void OnHoleUncovered(Ref<HoleCover> cover);
    void DelayedNoMoreBalls() { GameMode::NoMoreBalls(); }

    /// The covers are cubes with creatures inside, which the heroine sneezes into place.
    bool showFlurrikCovers = false;
    Ref<HoleCovers> _holeCovers;
    HoleCovers::Table _holeCoversResistances;
    int _coveredHoles = 0, _initialCoveredHoles = 0;
    /// As of the last snapshot.
    int lastCoveredHoles = 0, lastRequiredHits = 0;
};

}  // namespace glint
