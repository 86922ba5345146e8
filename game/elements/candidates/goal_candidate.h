/// Marks a tile that may be drawn as one of the level's random goals.
#pragma once

#include "elements/candidates/candidate.h"

namespace glint {

class GoalCandidate final : public Candidate {
public:
    /// Its chance in the draw, against the others.
    int weight = 1;

    static void Describe(TypeBuilder<GoalCandidate>& type);

    void Reset() { weight = 1; }
};

}  // namespace glint
