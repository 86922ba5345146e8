/// The rule of blizzard levels: clear all snow off the board. A shot that clears none has the giant roar up more.
#pragma once

#include <map>
#include <vector>
#include "play/modes/game_mode.h"
#include "play/modes/shot_credits.h"

namespace glint {

class CollisionableObject;
class GrumblerAnimationController;

class GameModeFightTheFreezing final : public GameMode {
public:
    static void Describe(TypeBuilder<GameModeFightTheFreezing>& type);

    void Init() override;
    void BallDied(Ref<Ball> ball) override;
    void NoMoreBalls() override;
    bool CanWinInOneMove() const override { return GetTrueRemainingGoals() < 3; }
    int GetRemainingGoals() const override { return GetTrueRemainingGoals(); }
    std::string GetGoalName() const override { return "SnowCovers"; }
    float GetRemainingGoalsPercentage() const override;
    void UpdateGoal() override;

    /// Counted on the board.
    int GetTrueRemainingGoals() const;
    bool IsLevelWon() const { return GetTrueRemainingGoals() == 0; }
    void Blizzard();

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
    void OnStart() override;

private:
    void OnBlizzardTutorialEnd();
    /// The giant's first roar, with which the level's own snow appears.
    Routine Intro(bool delayed);
    void Roar();
    Routine RoarWhenQuiet();
    void AddGoal(Ref<CollisionableObject> covered);
    void OnSnowCoverDestroyed(Ref<SceneObject> element, Ref<Ball> ball);
    void OnCoverMelted(Ref<Ball> ball, Ref<SceneObject> element);

    /// Of all the covers that the level has had.
    int _numCoversDestroyed = 0, _totalCovers = 0;
    int tilesToCover = 0;
    /// The blizzards that the next one stands for.
    int tilesToCoverMultiplier = 1;
    std::vector<Ref<CollisionableObject>> objects;
    /// Until the intro has shown them.
    std::vector<Ref<CollisionableObject>> initialCovers;
    Ref<GrumblerAnimationController> _grumbler;
    ShotCredits _credits;
    /// The fireball that set each element's snow melting.
    std::map<Ref<SceneObject>, Ref<Ball>> meltedSources;
    bool initialized = false;
};

}  // namespace glint
