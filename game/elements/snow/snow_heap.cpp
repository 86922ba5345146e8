/*
 * Shrinks the heap at each hit and lets undo bring back its size together with the state that the
 * base class keeps.
 */
#include "elements/snow/snow_heap.h"

#include "elements/undo/caretaker.h"
#include "engine/scene/type_builder.h"

namespace glint {

void SnowHeap::Describe(TypeBuilder<SnowHeap>& type) {
    type.Extends<MortalObject>()
        .Field("resistance", &SnowHeap::resistance)
        .Field("scaleReduction", &SnowHeap::scaleReduction);
}

// The factor compounds: at 0.5, two hits leave a quarter of the first scale.
void SnowHeap::GetHit() { Object()->SetLocalScale(Object()->LocalScale() * scaleReduction); }

void SnowHeap::OnSaveToMemento(Ref<Caretaker> caretaker) {
    if (!IsWorthSaving()) return;
    auto& memento = caretaker->AddMemento<SnowHeapMemento>(this);
    SaveState(memento);
    memento.scale = Object()->LocalScale();
}

void SnowHeap::RestoreFromMemento(const Memento& memento) {
    MortalObject::RestoreFromMemento(memento);
    // The cast relies on `OnSaveToMemento` handing over no other kind of record for this object.
    Object()->SetLocalScale(static_cast<const SnowHeapMemento&>(memento).scale);
}

// Compares hits alone; the scale plays no part.
bool SnowHeap::HasChangedSince(const Memento& memento) const {
    return _hits != static_cast<const SnowHeapMemento&>(memento).hits;
}

GLINT_COMPONENT(SnowHeap);

}  // namespace glint
