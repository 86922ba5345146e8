/*
 * Each hit that counts is announced and then flips the troll between asleep and awake.
 * `isIlluminated` holds the true state, while a bomb's area touches only the look, so undo saves
 * and compares the flag alone.
 */
#include "elements/goals/troll.h"

#include "core/bus/messenger.h"
#include "elements/board.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

void Troll::Describe(TypeBuilder<Troll>& type) {
    type.Extends<ImmortalObject>()
        .Field("myAnimation", &Troll::myAnimation)
        .Field("minimunChangeTime", &Troll::minimunChangeTime);
}

void Troll::Hit(Ref<Ball> ball, Vec2, Vec2, int) {
    // The last change starts at minus infinity, so the first hit is never too early. With a least
    // time of 1, after a change at 5.0 a hit at 5.6 is dropped without an announcement, and one at
    // 6.0 counts.
    if (Board::IsWon() || Time::Now() - lastChanging < minimunChangeTime) return;
    Messenger::Broadcast(events::ObjectHit, this, ball);
    lastChanging = Time::Now();
    SetAwake(!isIlluminated);
}

void Troll::SetAwake(bool awake) {
    isIlluminated = awake;
    if (awake) {
        // The base class is named on purpose: this class's own `Unilluminate` calls `SetAwake`, so
        // a plain call in the other branch would never end.
        ImmortalObject::Illuminate();
    } else {
        ImmortalObject::Unilluminate();
    }
}

void Troll::Explode() {
    illuminatedByBomb = false;
    Unilluminate();
}

void Troll::OnSaveToMemento(Ref<Caretaker> caretaker) {
    if (!IsAlive()) return;
    auto& memento = caretaker->AddMemento<TrollMemento>(this);
    SaveLook(memento);
    memento.isIlluminated = isIlluminated;
}

void Troll::RestoreFromMemento(const Memento& memento) {
    SetAwake(static_cast<const TrollMemento&>(memento).isIlluminated);
}

bool Troll::HasChangedSince(const Memento& memento) const {
    return isIlluminated != static_cast<const TrollMemento&>(memento).isIlluminated;
}

GLINT_COMPONENT(Troll);

}  // namespace glint
