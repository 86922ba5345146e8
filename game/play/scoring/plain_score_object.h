/// Lets something that is not a component be scored.
#pragma once

#include <string>

#include "elements/score_object.h"
#include "play/scoring/score_manager.h"

namespace glint {

class ScoreObject : public IScoreObject {
public:
    explicit ScoreObject(std::string scoringCategory = "default") : category(std::move(scoringCategory)) {}

    const std::string& Category() const override { return category; }
    int GetScore(int rebounds) const override { return ScoreManager::DefaultScoreMethod(*this, rebounds); }

private:
    std::string category;
};

}  // namespace glint
