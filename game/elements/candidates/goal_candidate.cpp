/*
 * Exposes the integer weight by name, on top of what the base candidate describes.
 */
#include "elements/candidates/goal_candidate.h"

#include "engine/scene/type_builder.h"

namespace glint {

void GoalCandidate::Describe(TypeBuilder<GoalCandidate>& type) {
    type.Extends<Candidate>().Field("weight", &GoalCandidate::weight);
}
GLINT_COMPONENT(GoalCandidate);

}  // namespace glint
