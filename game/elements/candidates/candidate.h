/// The base of the marks by which a level says that a tile's place may become something else.
#pragma once

#include "elements/undo/originator.h"

namespace glint {

class MortalObject;

enum class TileForm { circle, square };

class Candidate : public Originator {
public:
    TileForm tileForm = TileForm::circle;
    /// The tile that has been made in its place, if any. Undo takes that away.
    Ref<MortalObject> instantiatedCandidate;

    static void Describe(TypeBuilder<Candidate>& type);

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
};

}  // namespace glint
