/// The rule of the levels whose goals are hit: tiles to break, torches to put out, crystals to light, trolls to wake.
#pragma once

#include <vector>
#include "core/kinds.h"
#include "play/modes/game_mode.h"

namespace glint {

class CollisionableObject;

class GameModeCollisions : public GameMode {
public:
    void Init() override;
    void NoMoreBalls() override;
    /// Judged by the board as it was before the last turn, which is where an undo leads.
    bool CanWinInOneMove() const override;
    /// Crystals that may stay unlit are among them.
    int GetRemainingGoals() const override;
    std::string GetGoalName() const override { return MainTally().name; }
    float GetRemainingGoalsPercentage() const override;
    void UpdateGoal() override;
    bool IsLevelWon(LevelType type) const;

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;

protected:
    void GetExtraInfo(const LevelData& level);

private:
    struct Tally {
        const char* name = "";
        int done = 0, total = 0;
    };

    /// That of the foremost kind of goal on the board.
    Tally MainTally() const;
    int& TotalOfKind(Ref<CollisionableObject> goal);
    void OnObjectHit(Ref<CollisionableObject> element, Ref<Ball> ball);
    /// True when no later hit on that goal can matter.
    bool CountHit(Ref<CollisionableObject> goal);
    void OnTrollCrystalDestroyed();

    int _numYellowGoals = 0, _totalYellowGoals = 0;
    int _numTorchGoals = 0, _totalTorchGoals = 0;
    int _numTrollsCrystalsGoals = 0, _totalTrollsCrystalsGoals = 0, _minTrollCrystalGoals = 0;
    /// Those awake now.
    int _numTrollsGoals = 0, _totalTrollsGoals = 0;
    std::vector<Ref<CollisionableObject>> processedGoals;
    /// As of the last snapshot. A goal that needs more than one hit counts twice in the first.
    int lastRemainingYellowGoals = 0, lastRemainingTorches = 0;
};

}  // namespace glint
