/*
 * Collects undo entries by broadcast and gives them back newest snapshot first. Participants add
 * their entries while the broadcast runs, and destroyed ones are dropped when the snapshot is
 * taken off the stack.
 */
#include "elements/undo/caretaker.h"

#include "core/bus/messenger.h"
#include "elements/events.h"
#include "elements/undo/originator.h"
#include "engine/scene/type_builder.h"

namespace glint {

GLINT_COMPONENT(Caretaker);

void Caretaker::SaveMementos() {
    // The empty snapshot must be there before the broadcast, since entries go into the last one.
    // It stays even if nobody answers.
    _mementosStack.emplace_back();
    Messenger::Broadcast(events::SaveToMemento, this);
}

void Caretaker::AddMemento(Originator* originator, std::shared_ptr<Memento> memento) {
    if (_mementosStack.empty()) throw std::logic_error("no snapshot is being taken");
    memento->originator = originator;
    _mementosStack.back().push_back(std::move(memento));
}

Snapshot Caretaker::GetLastMemento() {
    if (_mementosStack.empty()) throw std::logic_error("there is nothing to undo");
    Snapshot snapshot = std::move(_mementosStack.back());
    _mementosStack.pop_back();
    std::erase_if(snapshot, [](const auto& memento) { return !memento->originator; });
    return snapshot;
}

void Caretaker::RestoreMementos() {
    for (const auto& memento : GetLastMemento()) {
        // Asked again, because restoring one participant may have destroyed another.
        if (memento->originator) memento->originator->RestoreFromMemento(*memento);
    }
}

}  // namespace glint
