// The two circles around a goal, by which the final-bounce zoom learns of approaching balls.
#include "core/bus/messenger.h"
#include "elements/base/collisionable_object.h"
#include "elements/events.h"
#include "engine/render/debug_lines.h"
#include "flight/balls/ball.h"
#include "flight/events.h"

namespace glint {
namespace {

// Keeps a list free of duplicates, so that one erase is enough to forget a ball, however often it
// was announced or measured inside an area.
void AddOnce(std::vector<Ref<Ball>>& balls, Ref<Ball> ball) {
    if (std::ranges::count(balls, ball) == 0) balls.push_back(ball);
}

}  // namespace

// Two flags are needed because restoring a snapshot can switch the watch off while the listeners
// stay. A later activation then takes the new list of balls but must not subscribe a second time,
// or each event would be handled twice.
void CollisionableObject::ActivateEffectCheck(const std::vector<Ref<Ball>>& balls) {
    if (std::exchange(activateEffectCheck, true)) return;
    ballsAlive = balls;
    if (std::exchange(_listensForBalls, true)) return;
    Messenger::AddListener(events::BallInScene, this, &CollisionableObject::OnBallInScene);
    Messenger::AddListener(events::BallConverted, this, &CollisionableObject::OnBallConverted);
    Messenger::AddListener(events::BallDied, this, &CollisionableObject::OnBallDied);
}

void CollisionableObject::OnBallInScene(Ref<SceneObject> ballObject) { AddOnce(ballsAlive, ballObject->Get<Ball>()); }

void CollisionableObject::OnBallConverted(Ref<Ball> oldBall, Ref<Ball> newBall) {
    std::erase(ballsAlive, oldBall);
    AddOnce(ballsAlive, newBall);
}

void CollisionableObject::OnBallDied(Ref<Ball> ball, bool) { std::erase(ballsAlive, ball); }

void CollisionableObject::OnFrame() {
    if (!activateEffectCheck) return;
    // A ball whose play is over comes near nothing: one in the water is no longer on its way to any goal.
    for (const Ref<Ball>& ball : std::vector(ballsAlive)) {
        // The loop walks a copy, since a listener to the broadcasts may convert or end a ball and
        // so change `ballsAlive` in the middle of the pass.
        if (ball && !ball->HasEnded()) Measure(ball);
    }
}

// The entered events repeat on each frame that a ball spends inside, while the left events come
// once, when the ball is erased from its list. With the default radii, a ball at 0.5 is in the
// small area, at 2 in the big one and at 4 in neither. A ball that moves inward stays listed in
// the big area.
void CollisionableObject::Measure(Ref<Ball> ball) {
    distance = glm::distance(Object()->Position2D() + smallAreaOffset, ball->Object()->Position2D());
    if (distance <= smallAreaRadius) {
        Messenger::Broadcast(events::SmallAreaEntered, this, ball);
        AddOnce(inSmallArea, ball);
    } else if (distance <= bigAreaRadius) {
        if (std::erase(inSmallArea, ball)) Messenger::Broadcast(events::SmallAreaLeft, this, ball);
        Messenger::Broadcast(events::BigAreaEntered, this, ball);
        AddOnce(inBigArea, ball);
    } else if (std::erase(inBigArea, ball)) {
        Messenger::Broadcast(events::BigAreaLeft, this, ball);
    }
}

void CollisionableObject::DrawAreaGizmos() const {
    if (!activateEffectCheck) return;
    const Vec3 centre = Object()->Position() + Vec3(smallAreaOffset, 0);
    for (const float radius : {smallAreaRadius, bigAreaRadius}) DebugLines::AddCircle(centre, radius, Color::White());
}

void CollisionableObject::EmptyAreas() {
    // The exchange empties the list before the first broadcast, so a listener that comes back here
    // finds nothing left to announce twice.
    for (const Ref<Ball>& ball : std::exchange(inSmallArea, {}))
        Messenger::Broadcast(events::SmallAreaLeft, this, ball);
    for (const Ref<Ball>& ball : std::exchange(inBigArea, {})) Messenger::Broadcast(events::BigAreaLeft, this, ball);
}

}  // namespace glint
