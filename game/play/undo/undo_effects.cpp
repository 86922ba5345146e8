/*
 * Runs an undo as several routines started together. Play sends the balls back along straight
 * flights, shifts the waiting balls along the spline to make room, and hands the snapshot to a
 * sweep that restores entries as a rising height reaches them. Each flight leaves its ball in
 * ballsReturned, indexed by its place in the queue. After animationTime, OnAnimEnd gives the balls
 * found there to the cannon's pool and runs the callback, so the flights must be over by then.
 */
#include "play/undo/undo_effects.h"

#include "core/bus/messenger.h"
#include "elements/base/illuminable_object.h"
#include "elements/creatures/flurrik.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/curves/spline_base.h"
#include "play/controller/game_controller.h"
#include "tutorials/events/state_broadcast.h"

namespace glint {

namespace {

constexpr float SWEEP_DELAY = 0.25f, SWEEP_TIME = 1.1f;
constexpr float FLASH_TIME = 1;
/// In ball radii: between the returning balls' slots, and how far the waiting balls make way for each.
constexpr float SLOT_SPACING = 2.1f, ROOM_PER_BALL = 2.2f;
/// Shares of the animation's length.
constexpr float FLIGHT_SHARE = 0.6f, MAKE_ROOM_SHARE = 0.2f;
constexpr float LANDING_STAGGER = 0.3f;
constexpr float LANDING_BURST_LIFE = 3, TRAIL_LIFE = 1.7f;

/// Restores the entry's owner if a sweep at that height calls for it; true once the entry is done with.
bool TryRestore(const Memento& memento, float height) {
    if (!memento.originator) return true;
    if (const auto* creature = dynamic_cast<const FlurrikMemento*>(&memento)) {
        // The saved height decides here, whereas an element below is judged by where it stands
        // now.
        if (height < creature->position.y) return false;
    } else if (const auto element = memento.originator.As<CollisionableObject>()) {
        // An unchanged element stays pending, so it is checked again at each later step and is
        // still restored if it changes during the sweep.
        if (height < element->Object()->Position().y || !element->HasChangedSince(memento)) return false;
        element->RestoreFromMemento(memento);
        element->Respawn(0, FLASH_TIME);
        if (const auto illuminable = element.As<IlluminableObject>()) illuminable->illuminatedByBomb = false;
        return true;
    }
    // Reached by creatures whose height has come, and by other kinds of owner at the first step,
    // whatever their height.
    memento.originator->RestoreFromMemento(memento);
    return true;
}

void SetLoose(const SceneObject& ball, bool loose) {
    ball.Get<Body>()->kinematic = !loose;
    ball.Get<Collider>()->SetEnabled(loose);
}

}  // namespace

void UndoEffects::Describe(TypeBuilder<UndoEffects>& type) {
    type.Field("animationTime", &UndoEffects::animationTime)
        .Field("animator", &UndoEffects::animator)
        .Field("characterAnimator", &UndoEffects::characterAnimator)
        .Required("particles", &UndoEffects::particles)
        .Required("ballSpawnParticles", &UndoEffects::ballSpawnParticles)
        .Required("ballPrefab", &UndoEffects::ballPrefab)
        .Required("ballPoolSpline", &UndoEffects::ballPoolSpline)
        .Field("firstBallPos", &UndoEffects::firstBallPos)
        .Required("rewindBallParticles", &UndoEffects::rewindBallParticles)
        .Method("OnAnimEnd", &UndoEffects::OnAnimEnd);
}
GLINT_COMPONENT(UndoEffects);

void UndoEffects::OnStart() {
    gameController = Get<GameController>();
    Messenger::AddListener(events::AnimationEnded, this, &UndoEffects::OnAnimationEnded);
}

void UndoEffects::Play(Snapshot objectsToRestore, std::function<void()> callback) {
    StartRoutine(RestoreSweep(std::move(objectsToRestore)));
    _callback = std::move(callback);
    if (characterAnimator) characterAnimator->Play("PowerUp");
    particles->Object()->SetActive(true);

    const Ref<BallPool> queue = gameController->cannon->pool;
    const float radius = gameController->cannon->drawer->ballRadius;
    const std::vector<Vec3>& ends = gameController->ballsToUndo;
    // Sized before the flights start, since each writes to its own index. A slot stays null until
    // its ball has arrived.
    ballsReturned.assign(ends.size(), nullptr);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const Vec2 slot = ballPoolSpline->PositionAtDistance(radius * SLOT_SPACING * static_cast<float>(i));
        StartRoutine(FlyBack(ends[i], slot, i));
        After(LANDING_STAGGER * static_cast<float>(i),
              [this, slot] { Destroy(Instantiate(ballSpawnParticles, Vec3(slot, 0)), LANDING_BURST_LIFE); });
    }

    const float room = radius * ROOM_PER_BALL * static_cast<float>(ends.size());
    StartRoutine(
        queue->MoveBallsAlongCurve(queue->GetBalls(), ballPoolSpline, room, MAKE_ROOM_SHARE * animationTime, 0));
    // Named as in Describe, so the two strings must stay the same. With the default 1.5 s the
    // flights take 0.9 s, well short of this moment.
    Schedule("OnAnimEnd", animationTime);
}

Routine UndoEffects::RestoreSweep(Snapshot pending) {
    co_await Seconds(SWEEP_DELAY);
    // The lambda may hold pending by reference because the parameter is taken by value and so
    // lives in the routine itself.
    co_await Tween(SWEEP_TIME, [&pending](float t) {
        std::erase_if(pending, [t](const auto& memento) { return TryRestore(*memento, Lerp(MIN_Y, MAX_Y, t)); });
    });
}

Routine UndoEffects::FlyBack(Vec2 from, Vec2 to, std::size_t index) {
    const Ref<SceneObject> ball = Instantiate(ballPrefab, Vec3(from, 0));
    SetLoose(*ball, false);
    if (const auto trail = ball->Get<Ball>()->trail) trail->SetActive(false);
    const Ref<SceneObject> sparks = Instantiate(rewindBallParticles, ball);

    co_await MoveTo(ball, Vec3(to, 0), from == to ? 0 : FLIGHT_SHARE * animationTime);
    ballsReturned[index] = ball;
    Destroy(sparks, TRAIL_LIFE);
}

void UndoEffects::OnAnimEnd() {
    const Ref<Cannon> cannon = gameController->cannon;
    // Goes backwards because each ball is registered at place 0: of three balls the third goes in
    // first and the first last, which puts the first at the head. Slots whose flight has not ended
    // are passed over.
    for (auto each = ballsReturned.rbegin(); each != ballsReturned.rend(); ++each) {
        const Ref<SceneObject>& ball = *each;
        if (!ball) continue;
        cannon->pool->RegisterBall(ball, 0);
        SetLoose(*ball, true);
    }
    for (const Ref<SceneObject>& ball : cannon->pool->GetBalls()) ball->Get<Body>()->kinematic = false;

    // Runs before the balls are counted, so the draw line reflects what the callback changes. Play
    // needs a real callable, as calling an empty std::function throws.
    _callback();
    cannon->SetDrawLine(cannon->RemainingBalls() > 0);
    particles->Object()->SetActive(false);
}

void UndoEffects::OnAnimationEnded(Ref<Animator> reporter, const StateInfo&) {
    if (reporter == animator && _callback) _callback();
}

// Halfway, at 0.75 s of 1.5 s, this gives 0.225. It needs an animationTime other than zero.
float UndoEffects::DistanceByTime(float elapsedTime) const { return Lerp(0.05f, 0.4f, elapsedTime / animationTime); }

}  // namespace glint
