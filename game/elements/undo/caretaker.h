/// Keeps a level's undo snapshots, one for each turn.
#pragma once

#include <memory>
#include <vector>

#include "elements/undo/memento.h"
#include "engine/scene/component.h"

namespace glint {

/// In the order in which the participants answered.
using Snapshot = std::vector<std::shared_ptr<const Memento>>;

class Caretaker final : public Component {
public:
    /// Asks every participant for its memento; the snapshot is complete on return.
    void SaveMementos();

    /// Gives the participant a blank entry to fill in. Only while a snapshot is being taken, and once each.
    template <class Kind = Memento>
    Kind& AddMemento(Originator* originator) {
        const auto memento = std::make_shared<Kind>();
        AddMemento(originator, memento);
        return *memento;
    }
    void AddMemento(Originator* originator, std::shared_ptr<Memento> memento);

    bool IsThereSomethingToUndo() const { return !_mementosStack.empty(); }
    /// Takes the newest snapshot off the stack, without the entries of participants destroyed since.
    Snapshot GetLastMemento();
    /// Takes the newest snapshot off the stack and restores all of it at once.
    void RestoreMementos();

private:
    std::vector<Snapshot> _mementosStack;
};

}  // namespace glint
