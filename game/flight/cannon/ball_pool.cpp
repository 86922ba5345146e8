/*
 * Keeps the waiting balls in firing order, from spawning until the front one is handed to the
 * barrel. Spawning adds balls at timed intervals; GetBall removes the front one at once, then a
 * routine carries it to the hide target and only there calls the caller back. Below medium quality
 * the balls are also placed on the spline once spawning ends, and roll up one slot after each
 * shot. Initialize has to come first, since it saves the counter's look and chooses that mode.
 */
#include "flight/cannon/ball_pool.h"

#include "core/bus/messenger.h"
#include "core/helpers/math_utils.h"
#include "elements/board.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/physics/body.h"
#include "engine/render/text/world_text.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/curves/spline_base.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/tricks/special_shots.h"
#include "play/tricks/tile_to_booster.h"

namespace glint {
namespace {

constexpr int LOW_COUNT = 3;
constexpr float COUNTER_LEAST_SCALE = 0.4f, COUNTER_MOST_SCALE = 0.9f;
constexpr float LAYOUT_SECONDS = 0.01f, ROLL_SECONDS = 0.4f;
/// Just under a frame, so that rounding never makes it two.
constexpr float HIDE_TICK = 0.016f;

void Release(const SceneObject& ballObject) {
    if (const Ref<Body> body = ballObject.Get<Body>()) body->kinematic = false;
    if (const Ref<Collider> collider = ballObject.Get<Collider>()) collider->SetEnabled(true);
}

// Boosters other than these three start as a normal ball, even where Cannon::GetBallType knows a
// special kind for them.
BallType StartingType(Booster booster) {
    const bool canStart =
        booster == Booster::growingBall || booster == Booster::fireBall || booster == Booster::doubleBall;
    return canStart ? Cannon::GetBallType(booster) : BallType::NORMAL;
}

}  // namespace

void BallPool::Describe(TypeBuilder<BallPool>& type) {
    type.Required("ball", &BallPool::ball)
        .Required("spawnPoint", &BallPool::spawnPoint)
        .Field("spawnMargin", &BallPool::spawnMargin)
        .Field("initialVelocity", &BallPool::initialVelocity)
        .Field("timeBetweenSpawns", &BallPool::timeBetweenSpawns)
        .Field("spline", &BallPool::spline)
        .Required("drawer", &BallPool::drawer)
        .Required("ballsHideTarget", &BallPool::ballsHideTarget)
        .Field("timeToHideBall", &BallPool::timeToHideBall)
        .Required("remainingBallsText", &BallPool::remainingBallsText)
        .Field("ballsLeftAnimationTime", &BallPool::ballsLeftAnimationTime)
        .Field("ballsLeftScaleCurve", &BallPool::ballsLeftScaleCurve)
        .Field("targetColor", &BallPool::targetColor);
}
GLINT_COMPONENT(BallPool);

void BallPool::OnStart() { Messenger::AddListener(events::BallDied, this, &BallPool::OnBallDied); }

void BallPool::Initialize(int numBalls, const std::vector<Booster>& startingPowerUps) {
    // Saved before the alarm can run, because RestoreCounter puts these values back.
    originalTextScale = remainingBallsText->Object()->LocalScale();
    originalTextColor = remainingBallsText->color;
    simulate = Board::Quality() < QualityLevel::MEDIUM;
    UpdateBallCounter(numBalls);
    StartRoutine(SpawnBalls(numBalls, startingPowerUps));
}

void BallPool::AddBalls(int amount) { StartRoutine(SpawnBalls(amount, {})); }

// The list is taken by value, as the routine goes on after its caller has returned.
Routine BallPool::SpawnBalls(int amount, std::vector<Booster> startingPowerUps) {
    _balls.clear();
    // Pads with normal balls or cuts the surplus: five balls with one fireBall give a fire ball
    // and four normal ones. A negative amount counts as zero.
    startingPowerUps.resize(std::max(amount, 0), Booster::none);
    // By the clock: were each wait to end on the frame after it, the counter would fall behind by a little more at
    // every ball.
    Beat spawns(timeBetweenSpawns);
    for (const Booster booster : startingPowerUps) {
        AddBall(StartingType(booster));
        co_await spawns.Next();
    }
    // In the simulated mode GetBall refuses until this is set, so no ball is taken before the
    // queue is complete.
    _spawnFinished = true;
    // With no movement and no gap, this simply sets each ball on its own slot of the spline.
    if (simulate) StartRoutine(MoveBallsAlongCurve(_balls, spline, 0, LAYOUT_SECONDS, 0));
}

Template BallPool::TemplateFor(BallType type) const {
    if (type == BallType::NORMAL) return ball;
    const Template booster = GameController::instance->specialShotsManager->tileToBooster->BoosterBallOf(type);
    return booster ? booster : ball;
}

void BallPool::Adopt(Ref<SceneObject> newBall) const {
    newBall->SetLayer(Layers::Named("BallPool"));
    newBall->SetParent(spawnPoint);
}

void BallPool::AddBall(BallType type) {
    // Counts the queue before the new ball joins it: with a margin of 0.4, the third ball appears
    // at 0.8 along the x axis.
    const Vec3 place = spawnPoint->ToWorld({spawnMargin * RemainingBalls(), 0, 0});
    const Ref<SceneObject> newBall = Instantiate(TemplateFor(type), place, spawnPoint->Rotation());
    newBall->Get<Body>()->velocity = initialVelocity;
    RegisterBall(newBall);
}

void BallPool::RegisterBall(Ref<SceneObject> newBall, int index) {
    if (!newBall) return;
    Adopt(newBall);
    // An index beyond the end appends as well, so a stale position cannot reach outside the queue.
    _balls.insert(index < 0 || index > RemainingBalls() ? _balls.end() : _balls.begin() + index, newBall);
    UpdateBallCounter(RemainingBalls());
}

void BallPool::RemoveBalls(int ballsToRemove) {
    for (; ballsToRemove > 0 && !_balls.empty(); --ballsToRemove) {
        Destroy(_balls.back());
        _balls.pop_back();
    }
    UpdateBallCounter(RemainingBalls());
}

// The new ball takes over the slot and position of the old one. The number of balls stays the
// same, so the counter is left alone.
void BallPool::ReplaceBall(Ref<SceneObject> oldBall, Ref<SceneObject> newBall) {
    const auto slot = std::ranges::find(_balls, oldBall);
    if (slot == _balls.end()) return;
    *slot = newBall;
    newBall->SetPosition(oldBall->Position());
    Adopt(newBall);
    oldBall->SetActive(false);
    Destroy(oldBall);
}

Ref<Ball> BallPool::GetFirstBall() const { return !_balls.empty() && _balls[0] ? _balls[0]->Get<Ball>() : nullptr; }

bool BallPool::GetBall(GetBallCallbackHandler callback) {
    if (_balls.empty() || (simulate && !_spawnFinished)) return false;
    const Ref<SceneObject> taken = _balls.front();
    // Removed before the ball travels, so a second call during the trip gets the next ball. An
    // entry whose object is gone is dropped too: the result is still true, but no callback or
    // signal follows.
    _balls.erase(_balls.begin());
    if (taken) {
        Release(*taken);
        StartRoutine(HideBall(taken, std::move(callback)));
    }
    UpdateBallCounter(RemainingBalls(), true);
    if (taken) this->taken.Emit(taken->Get<Ball>());
    return true;
}

void BallPool::OnBallDied(Ref<Ball> ball, bool) {
    // A level that ends takes the waiting balls with it.
    if (std::erase(_balls, ball->Object()) > 0) UpdateBallCounter(RemainingBalls());
}

Routine BallPool::HideBall(Ref<SceneObject> taken, GetBallCallbackHandler callback) {
    // Physics must not pull at the ball while the loop below sets its position.
    if (const Ref<Body> body = taken->Get<Body>()) body->kinematic = true;
    const Vec3 from = taken->Position();
    const double start = Time::PreciseReal();
    // Measured in real time, so the trip does not depend on the game's time scale. A duration of
    // zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < timeToHideBall; elapsed = static_cast<float>(Time::PreciseReal() - start)) {
        taken->SetPosition(Lerp(from, ballsHideTarget->Position(), elapsed / timeToHideBall));
        co_await Seconds(HIDE_TICK);
        // The ball may be destroyed during the wait; then there is neither a callback nor a roll
        // of the queue.
        if (!taken) co_return;
    }
    taken->SetPosition(ballsHideTarget->Position());
    if (callback) callback(taken);
    // The front ball has left, so the rest start one slot back (gap 1) and move forward by one
    // slot. With a radius of 0.1, the new first ball goes from distance 0.201 to 0.
    if (simulate) StartRoutine(MoveBallsAlongCurve(_balls, spline, -SLOT_RADII * drawer->ballRadius, ROLL_SECONDS, 1));
}

Routine BallPool::MoveBallsAlongCurve(Queue balls, Ref<SplineBase> curve, float movementAmount, float duration,
                                      int gap) {
    const float radius = drawer->ballRadius;
    // The turn of a ball rolling without slipping, shared out over the frames: moving by -2.01
    // radii turns it by 2.01 radians, about 115 degrees in all. The frame time is read once, at
    // the start.
    const Quat roll = Euler(0, 0, -Degrees(movementAmount / radius) * Time::Delta() / duration);
    const Queue queued = _balls;
    // Compares with the queue as it was at the start, so a ball that was never in it still moves,
    // while one that has left it since is no longer steered.
    const auto wasTaken = [&](Ref<SceneObject> object) {
        return std::ranges::count(queued, object) > std::ranges::count(_balls, object);
    };
    for (const Ref<SceneObject>& object : balls) {
        if (object) Release(*object);
    }

    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        for (int slot = gap; const Ref<SceneObject>& object : balls) {
            const float from = radius * SLOT_RADII * slot++, to = from + movementAmount;
            const float distance = Lerp(from, to, elapsed / duration);
            // The slot number has already advanced, so a skipped ball leaves its place empty and
            // the others keep theirs.
            if (!object || wasTaken(object)) continue;
            if (curve) {
                object->SetPosition(curve->PositionAtDistance(distance));
            } else {
                Log::Error("normalizedTime: {}     maxDistance: {}   distance: {}", elapsed / duration, to, distance);
            }
            object->SetLocalRotation(object->LocalRotation() * roll);
        }
        co_await NextFrame();
    }
}

void BallPool::UpdateBallCounter(int amount, bool animate) {
    Messenger::Broadcast(events::RemainingBallsUpdated);
    remainingBallsText->text = std::to_string(amount);
    // Only a ball taken by GetBall asks for the alarm, and only with one to three left. Any other
    // update ends an alarm that is running, as does reaching zero.
    if (animate && amount > 0 && amount <= LOW_COUNT && !shootingAllLoad) {
        StartRoutine(AnimateBallsAmountText(), "AnimateBallsAmountText");
    } else if (animatingRemainingBalls) {
        // A stopped routine never gets to its own RestoreCounter, so the look has to be put back
        // here.
        StopRoutines("AnimateBallsAmountText");
        RestoreCounter();
    }
}

Routine BallPool::AnimateBallsAmountText() {
    animatingRemainingBalls = true;
    co_await Tween(ballsLeftAnimationTime, [this](float t) {
        const float alarm = ballsLeftScaleCurve.Evaluate(t);
        // A curve value of 0.5 gives a scale of 0.65 and a colour halfway from white to the
        // target.
        remainingBallsText->Object()->SetLocalScale(
            MathUtils::Remap(alarm, 0, 1, COUNTER_LEAST_SCALE, COUNTER_MOST_SCALE));
        remainingBallsText->color = Lerp(Color::White(), targetColor, alarm);
    });
    RestoreCounter();
}

void BallPool::RestoreCounter() {
    remainingBallsText->Object()->SetLocalScale(originalTextScale);
    remainingBallsText->color = originalTextColor;
    animatingRemainingBalls = false;
}

}  // namespace glint
