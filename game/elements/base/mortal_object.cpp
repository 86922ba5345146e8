/*
 * Gives elements lives, a delayed death and a way back through undo. Each hit adds to a count;
 * while lives remain `GetHit` lets a kind react, and the last hit lights the element and starts a
 * routine that ends in `DelayedDeath`. Death only switches the object off, so a snapshot can raise
 * it again with its hits and look. The multi-state kind shows its count as a sprite, and so has to
 * redraw after a restore.
 */
#include "elements/base/mortal_object.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "elements/board.h"
#include "elements/covers/cover.h"
#include "elements/effects/contact_effects.h"
#include "elements/events.h"
#include "elements/melting/meltable.h"
#include "elements/undo/caretaker.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"

namespace glint {
namespace {

constexpr float SOFTEST_BOUNCE = 0.4f;
constexpr float DEATH_PARTICLES_SPREAD = 2.1f;

}  // namespace

void MortalObject::Describe(TypeBuilder<MortalObject>& type) {
    type.Extends<IlluminableObject>()
        .Field("timeToDie", &MortalObject::timeToDie)
        .Field("deathParticles", &MortalObject::deathParticles)
        .Field("soulParticles", &MortalObject::soulParticles);
}
GLINT_COMPONENT(MortalObject);

void MortalObject::OnCreate() { SetHitsResistance(GetLives()); }

bool MortalObject::IsMelting() const {
    const Ref<Meltable> meltable = Get<Meltable>();
    return meltable && meltable->isBurning;
}

void MortalObject::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) {
    if (IsSpent()) return;
    // Ordinary bounces and hits without a ball pass a power of 0, which must still cost one life.
    _hits += std::max(1, hitPower);
    Messenger::Broadcast(events::ObjectHit, this, ball);
    // Sparks and sound belong to a ball's touch, and are left out while a bomb has the element
    // lit.
    if (ball && !illuminatedByBomb) {
        CollisionEffect(ball, contactPoint);
        BounceSoundEffect(contactPoint, incomingVelocity);
    }
    if (!IsSpent()) return GetHit();

    if (cover) cover->GetHit(ball, contactPoint);
    _hitSent = true;
    Illuminate();
    Die(USUAL_DELAY);
}

void MortalObject::Explode() {
    if (IsSpent()) return;
    // Leaves a single life, which the hit then takes: with a resistance of 3 the count goes to 2
    // and then to 3. The explosion thus runs through the same steps as any last hit.
    _hits = HitsResistance() - 1;
    HitWithoutBall();
}

// A spent element stays lit until it is gone, even if a bomb's area leaves it meanwhile.
void MortalObject::Unilluminate() {
    if (!IsSpent()) IlluminableObject::Unilluminate();
}

void MortalObject::CollisionEffect(Ref<Ball> ball, Vec2 contactPoint) { ShowBallSparks(*ball, contactPoint); }

void MortalObject::BounceSoundEffect(Vec2 contactPoint, Vec2 incomingVelocity) {
    if (!Board::Sounds()) return;
    SoundManager::Instance()->PlayBounceSound(isGoal, Board::ImpactVolume(incomingVelocity, SOFTEST_BOUNCE),
                                              Board::PanAt(contactPoint.x));
}

void MortalObject::Die(float delay) {
    if (!IsSpent()) return;
    // The watchers of the areas must hear that the balls have left now, while the element is still
    // there to be named.
    EmptyAreas();
    canBeCovered = false;
    _deathInvoked = true;
    // A negative delay stands for `timeToDie`, while 0 means at once. `StopDying` finds the
    // routine by this name, so the two must match.
    StartRoutine(DieAfter(delay < 0 ? timeToDie : delay), "DieAfter");
}

void MortalObject::StopDying() { StopRoutines("DieAfter"); }

Routine MortalObject::DieAfter(float delay) {
    // Paused physics adds nothing to the time, so the death waits with the game. With a delay of 0
    // the loop is skipped and no frame passes.
    for (float elapsed = 0; elapsed < delay; elapsed += Board::IsPhysicsPaused() ? 0 : Time::Delta()) {
        co_await NextFrame();
    }
    DelayedDeath();
}

void MortalObject::DelayedDeath() {
    // A burning element leaves neither soul nor particles, but is still switched off and
    // announced.
    if (!IsMelting()) {
        if (isGoal && soulParticles && Board::Quality() > QualityLevel::LOWEST) {
            Board::FlyToGoalCounter(Board::Spawn(soulParticles, Object()->Position()));
        }
        ShowDeathParticles();
    }
    // Switched off before the broadcast, so that listeners already find it no longer alive.
    SetStanding(false);
    Messenger::Broadcast(events::ObjectDestroyed, this);
    _deathInvoked = false;
}

void MortalObject::ShowDeathParticles() { ShowShapedEffect(deathParticles, *this, DEATH_PARTICLES_SPREAD); }

void MortalObject::OnSaveToMemento(Ref<Caretaker> caretaker) {
    if (IsWorthSaving()) SaveState(caretaker->AddMemento<MortalObjectMemento>(this));
}

void MortalObject::SaveState(MortalObjectMemento& memento) const {
    SaveLook(memento);
    memento.illuminated = _illuminated;
    memento.hits = _hits;
    memento.hitSent = _hitSent;
    memento.deathInvoked = _deathInvoked;
    memento.canBeCovered = canBeCovered;
}

void MortalObject::RestoreFromMemento(const Memento& memento) {
    const auto& saved = dynamic_cast<const MortalObjectMemento&>(memento);
    // A death still under way has to be stopped first, or it would switch off the restored element
    // a moment later.
    StopDying();
    RestoreLook(saved);
    // Set directly instead of through `Illuminate`, because `RestoreLook` has already put back the
    // sprite and tint that go with it.
    _illuminated = saved.illuminated;
    _hits = saved.hits;
    _hitSent = saved.hitSent;
    _deathInvoked = saved.deathInvoked;
    canBeCovered = saved.canBeCovered;
    SetStanding(true);
}

bool MortalObject::HasChangedSince(const Memento& memento) const {
    const auto* saved = dynamic_cast<const MortalObjectMemento*>(&memento);
    // A memento of another kind holds no hits to compare, so then only being gone counts as a
    // change.
    return !IsAlive() || (saved && saved->hits != _hits);
}

void MultiStateMortalObject::Describe(TypeBuilder<MultiStateMortalObject>& type) {
    type.Extends<MortalObject>().Required("stateSprites", &MultiStateMortalObject::stateSprites);
}
GLINT_COMPONENT(MultiStateMortalObject);

int MultiStateMortalObject::GetScore(int rebounds) const {
    const auto value = [this](const char* key, float fallback) { return Board::ScoringValue(category, key, fallback); };
    // Beyond the first combo the second increment counts for all rebounds, not just the extra
    // ones. With base 100, increments 10 and 20 and a first combo of 3, three rebounds give 130
    // and four give 180.
    const bool pastCombo = rebounds > static_cast<int>(value("firstCombo", 9999));
    const float increment = value(pastCombo ? "secondIncrement" : "firstIncrement", 1);
    return static_cast<int>(std::trunc(value("basePoints", 0)) + increment * rebounds);
}

// The cracks become its unlit look too, or a bomb passing over would mend them.
void MultiStateMortalObject::GetHit() {
    // The count is the index, and a restore to no hits asks for entry 0, so the list must begin
    // with the unbroken look.
    unilluminated = stateSprites.at(_hits);
    ShowSprite(unilluminated);
}

void MultiStateMortalObject::RestoreFromMemento(const Memento& memento) {
    MortalObject::RestoreFromMemento(memento);
    // A lit element keeps the sprite that was just restored, since drawing its cracks would put
    // the light out.
    if (_illuminated) return;
    // Keeps the index below the resistance: at 3 lives, a count of 3 becomes 2, the last state
    // with a life left.
    _hits = std::min(_hits, HitsResistance() - 1);
    GetHit();
}

}  // namespace glint
