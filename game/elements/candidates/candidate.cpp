/*
 * Lets undo take back a tile made at a marked place: a candidate saves itself while its object is
 * active, and restoring destroys that tile.
 */
#include "elements/candidates/candidate.h"

#include "elements/base/mortal_object.h"
#include "elements/undo/caretaker.h"
#include "engine/scene/type_builder.h"

namespace glint {

void Candidate::Describe(TypeBuilder<Candidate>& type) { type.Field("tileForm", &Candidate::tileForm); }

void Candidate::OnSaveToMemento(Ref<Caretaker> caretaker) {
    if (Object()->IsSelfActive()) caretaker->AddMemento(this);
}

void Candidate::RestoreFromMemento(const Memento&) {
    if (instantiatedCandidate) Destroy(instantiatedCandidate->Object());
}

}  // namespace glint
