/*
 * Answers hits on elements that stay whole: the plain kind broadcasts the hit, the stone kind
 * plays a knock, and the trigger kind only runs its `GetHit` hook. The trigger kind also keeps its
 * list of balls right when one leaves or is converted.
 */
#include "elements/base/unbreakable_object.h"

#include "core/bus/messenger.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/physics/collider.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/events.h"

namespace glint {
namespace {

constexpr float SOFTEST_KNOCK = 0.3f;
constexpr float SILENT_SPEED = 0.1f;

}  // namespace

GLINT_COMPONENT(UnbreakableObject);
GLINT_COMPONENT(NoScoreUnbreakableObject);
GLINT_COMPONENT(TriggerUnbreakableObject);

void UnbreakableObject::Hit(Ref<Ball> ball, Vec2, Vec2, int) {
    // A loose body hits with no ball; then nothing is broadcast, but the hook still runs.
    if (ball) Messenger::Broadcast(events::ObjectHit, this, ball);
    GetHit();
}

void NoScoreUnbreakableObject::Hit(Ref<Ball>, Vec2, Vec2 incomingVelocity, int) {
    GetHit();
    // Used for speeds up to 5: 0.05 is silent, 3 gives 0.3, while 6 gets 0.6 from `ImpactVolume`
    // itself.
    const float softest = glm::length(incomingVelocity) < SILENT_SPEED ? 0 : SOFTEST_KNOCK;
    Board::PlayRandomSound(&GameSounds::stone, Board::ImpactVolume(incomingVelocity, softest));
}

void NoScoreUnbreakableObject::OnSaveToMemento(Ref<Caretaker> caretaker) {
    // Only a standing one is saved, so restoring can simply stand it up again.
    if (Object()->IsSelfActive()) caretaker->AddMemento<NoScoreUnbreakableObjectMemento>(this);
}

void NoScoreUnbreakableObject::RestoreFromMemento(const Memento&) { SetStanding(true); }

void TriggerUnbreakableObject::OnStart() {
    UnbreakableObject::OnStart();
    Messenger::AddListener(events::BallConverted, this, &TriggerUnbreakableObject::OnBallConverted);
}

void TriggerUnbreakableObject::Hit(Ref<Ball>, Vec2, Vec2, int) { GetHit(); }

void TriggerUnbreakableObject::OnBallConverted(Ref<Ball> oldBall, Ref<Ball> newBall) {
    // Without this the list would keep the old ball, and the new one's exit would erase nothing.
    std::ranges::replace(_travellingBalls, oldBall, newBall);
}

void TriggerUnbreakableObject::OnTriggerExit(Ref<Collider> other) { std::erase(_travellingBalls, other->Get<Ball>()); }

}  // namespace glint
