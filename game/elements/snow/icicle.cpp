/*
 * Breaks the icicle along with its parent, by listening for every destroyed object and picking out
 * that one.
 */
#include "elements/snow/icicle.h"

#include "core/bus/messenger.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "elements/events.h"
#include "engine/scene/type_builder.h"

namespace glint {

void Icicle::Describe(TypeBuilder<Icicle>& type) { type.Extends<MortalObject>().Field("parent", &Icicle::parent); }

void Icicle::OnStart() {
    MortalObject::OnStart();
    Messenger::AddListener(events::ObjectDestroyed, this, &Icicle::OnObjectDestroyed);
}

void Icicle::BounceSoundEffect(Vec2, Vec2) { Board::PlaySound(&GameSounds::icicleBreak); }

void Icicle::OnObjectDestroyed(Ref<MortalObject> destroyed) {
    // An icicle already spent by hits of its own must not be counted and killed a second time.
    if (destroyed != parent || IsSpent()) return;
    // No ball struck it, so the hit is entered by hand.
    ++_hits;
    Board::PlaySound(&GameSounds::icicleBreak);
    Die(USUAL_DELAY);
}

GLINT_COMPONENT(Icicle);

}  // namespace glint
