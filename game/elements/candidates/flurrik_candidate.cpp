/*
 * Exposes the weight by name on top of the base candidate's description, and draws a red circle of
 * radius 0.25 at the object's position.
 */
#include "elements/candidates/flurrik_candidate.h"

#include "engine/render/debug_lines.h"
#include "engine/scene/type_builder.h"

namespace glint {

void FlurrikCandidate::Describe(TypeBuilder<FlurrikCandidate>& type) {
    type.Extends<Candidate>().Field("weight", &FlurrikCandidate::weight);
}

void FlurrikCandidate::DrawGizmos() const { DebugLines::AddCircle(Object()->Position(), 0.25f, {1, 0, 0, 1}); }

GLINT_COMPONENT(FlurrikCandidate);

}  // namespace glint
