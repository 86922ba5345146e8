/// The rule of creature levels: knock so many creatures off their tiles, while they hop about and more arrive.
#pragma once

#include "play/modes/game_mode_collisions.h"

namespace glint {

class Flurrik;
class RandomFlurriks;

class GameModeFlurriks final : public GameModeCollisions {
public:
    /// Those that have landed. It gives each its place in the row, so an undo leaves it alone.
    int FlurriksInFloor = 0;

    void Init() override;
    /// Between turns the creatures move, and the board is refilled.
    void BallDied(Ref<Ball> ball) override;
    void NoMoreBalls() override;
    bool CanWinInOneMove() const override { return true; }
    int GetRemainingGoals() const override { return _totalFlurriksGoals - _numFlurriksGoals; }
    std::string GetGoalName() const override { return ""; }
    float GetRemainingGoalsPercentage() const override {
        return PercentageLeft(_numFlurriksGoals, _totalFlurriksGoals);
    }
    void UpdateGoal() override;

    int CurrentGoals() const { return _numFlurriksGoals; }
    int MaxRandomFlurriks() const { return std::min(GetRemainingGoals(), _maxRamdonFlurriks); }

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;

private:
    void ReadSettings();
    void OnFlurrikDestroyed(Ref<Flurrik> flurrik);
    void OnFlurrikInFloor() { ++FlurriksInFloor; }
    /// A creature is counted a moment after its knock, which may be after the ball has gone.
    bool IsWinOnItsWay() const;
    void Refill(int freeTiles);
    /// Moves all of them, or only those without a tile. Meanwhile the player can aim, but not fire.
    Routine MoveFlurriks(bool moveFlurriks, float delay);

    int _numFlurriksGoals = 0, _totalFlurriksGoals = 0;
    int _maxRamdonFlurriks = 0;
    bool _moveFlurriks = false;
    /// Since the last refill.
    int _turns = 0;
    int _turnsBetweenRefills = 1;
    Ref<RandomFlurriks> _randomFlurriks;
};

}  // namespace glint
