/// Draws a level's random goals from the tiles that it has marked as candidates, before the game mode counts them.
#pragma once

#include <vector>
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class Camera;
class GoalCandidate;

class RandomGoals final : public Component {
public:
    enum class LogsLevel { none, essential, all };

    bool enableRandomGoals = true;
    LogsLevel logs = LogsLevel::essential;
    Template circleGoal, squareGoal;
    int maxRamdonGoals = 0;

    static void Describe(TypeBuilder<RandomGoals>& type);

    /// Draws `maxRamdonGoals` of them by weight, none twice.
    void ReplaceCandidatesByGoals(std::vector<Ref<GoalCandidate>> candidates) const;
    /// The goal takes over the candidate's place, curve, weld, snow and movements.
    void Replace(Ref<GoalCandidate> candidate) const;

private:
    void OnStart() override;
    void OnLevelLoaded(Ref<Camera> camera);
};

}  // namespace glint
