/*
 * Hits raise a count from 0 to 2, and the count picks the animation. `Hit` filters out those that
 * come too soon, and the base class's handling leads on to `GetHit`, which counts. Undo stores the
 * count and replays the matching animation.
 */
#include "elements/goals/troll_crystal.h"

#include <array>

#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "elements/undo/caretaker.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"

namespace glint {

namespace {

/// By the number of hits.
constexpr std::array STATES{"Idle", "TrollCrystalIlluminate", "TrollCrystalDanger"};
constexpr int LIT = 1, IN_DANGER = 2;

}  // namespace

void TrollCrystal::Describe(TypeBuilder<TrollCrystal>& type) {
    type.Extends<ImmortalObject>()
        .Field("stateSprites", &TrollCrystal::stateSprites)
        .Field("minimunHitTime", &TrollCrystal::minimunHitTime);
}

void TrollCrystal::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) {
    // Only a goal crystal goes deaf once the board is won; others go on reacting.
    if (Time::Now() - lastHitTime < minimunHitTime || (isGoal && Board::IsWon())) return;
    lastHitTime = Time::Now();
    ImmortalObject::Hit(ball, contactPoint, incomingVelocity, hitPower);
}

void TrollCrystal::GetHit() {
    // The count stops at the last of the three states, which also keeps it a valid index into
    // `STATES`. Later hits are heard but do not restart the warning.
    if (_hits < IN_DANGER) {
        ++_hits;
        ShowState(0);
    }
    Board::PlaySound(&GameSounds::trollCrystalBounce);
}

void TrollCrystal::ShowState(float normalizedTime) const { Get<Animator>()->Play(STATES[_hits], 0, normalizedTime); }

void TrollCrystal::OnSaveToMemento(Ref<Caretaker> caretaker) {
    auto& memento = caretaker->AddMemento<TrollCrystalMemento>(this);
    SaveLook(memento);
    memento.hits = _hits;
}

void TrollCrystal::RestoreFromMemento(const Memento& memento) {
    _hits = static_cast<const TrollCrystalMemento&>(memento).hits;
    // A restored count of 1 shows the lighting up as already finished, at time 1. Dark and danger
    // start from their beginning.
    ShowState(_hits == LIT ? 1 : 0);
}

bool TrollCrystal::HasChangedSince(const Memento& memento) const {
    // A third hit leaves the count at 2, so it is no change to undo.
    return _hits != static_cast<const TrollCrystalMemento&>(memento).hits;
}

GLINT_COMPONENT(TrollCrystal);

}  // namespace glint
