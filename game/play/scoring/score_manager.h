/// Keeps the level's score, and works out what each hit is worth from the scoring table.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class Ball;
class IScoreObject;
class ScoreContainer;
enum class SpecialShot;

class ScoreManager final : public Component {
public:
    using Category = std::map<std::string, float>;

    static constexpr const char* SCORING_DATA_FILENAME = "ScoringData";

    Ref<ScoreContainer> scoreContainer;
    Template scorePrefab;
    /// The part of the score that came as bonus.
    int bonusScore = 0;

    static void Describe(TypeBuilder<ScoreManager>& type);

    int Score() const { return score; }
    /// The score bar jumps to it.
    void SetScore(int newScore);
    /// The score bar counts up, but is not told of a bonus.
    void AddScore(int toAdd, bool bonus = false);
    /// Floats a number up from that place, inside the board.
    void ShowScore(const Vec3& place, int points, bool isSpecialShot = false, bool isGoal = false,
                   std::optional<Color> color = {}, bool inCannon = false);

    /// The points of a ball's hit number `rebounds` in the object's category.
    static int DefaultScoreMethod(const IScoreObject& object, int rebounds);
    /// Null, with a warning, for a category that the table lacks.
    static const Category* GetDictionaryFromCategory(const std::string& category);
    /// The whole part of an entry that the table ought to have; 0, with a warning, when it does not.
    static int Points(const std::string& category, const std::string& key);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void ChangeScore(int newScore);
    void OnScored(Ref<Component> object, Ref<Ball> ball);
    void OnScoredSpecialShot(const Vec3& place, SpecialShot shot);
    void OnBallDied(Ref<Ball> ball, bool normalDeath);
    void OnGameWon() { _gameWon = true; }

    int score = 0;
    /// For each ball, its hits so far in each category.
    std::map<Ref<Ball>, std::map<std::string, int>> scoreProgress;
    bool _gameWon = false;
};

}  // namespace glint
