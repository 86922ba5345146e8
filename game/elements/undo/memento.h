/// One participant's entry in an undo snapshot.
#pragma once

#include "engine/scene/ref.h"

namespace glint {

class Originator;

/// Participants derive plain records from it; one that only wants to hear of the undo hands over this.
struct Memento {
    virtual ~Memento() = default;

    /// None once the participant has been destroyed.
    Ref<Originator> originator;
};

}  // namespace glint
