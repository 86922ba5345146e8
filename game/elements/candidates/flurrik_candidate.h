/// Marks the breakable tile on the same object as a place that creatures prefer.
#pragma once

#include "elements/candidates/candidate.h"

namespace glint {

class FlurrikCandidate final : public Candidate {
public:
    /// Its chance, against the other free marks.
    float weight = 1;

    static void Describe(TypeBuilder<FlurrikCandidate>& type);

    void DrawGizmos() const;
};

}  // namespace glint
