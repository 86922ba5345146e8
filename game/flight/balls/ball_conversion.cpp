// A ball becomes another kind, is doubled, or flies back into the cannon.
#include "core/bus/messenger.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "flight/balls/booster_ball.h"
#include "flight/events.h"

namespace glint {
namespace {

using enum BallType;

constexpr float SECONDS_IN_THE_BOX = 0.5f;
/// The share of the way home that is spent dipping.
constexpr float DIP = 0.33f;

// Growth passes on only where the new kind goes on growing. FIRE counts here because
// GetFutureBallPrefab turns a GROWING or GROWING_SCORE ball into a growing fire ball, so the two
// functions must agree.
bool HandsOverGrowth(BallType from, BallType to) {
    if (to == FIRE) return from == GROWING || from == GROWING_SCORE;
    return from == GROWING && (to == GROWING || to == GROWING_SCORE);
}

}  // namespace

// Only notes the request. In computed flight MeetOnArc or Strike carries it out once the ball has
// its place for the step, since converting at once would retire the ball in the middle of its own
// move.
void Ball::SetBallType(BallType newType) {
    futureType = newType;
    (simulated ? fixedBallType : fixedBallTypeWithoutPhysics) = true;
}

// The target is a wish, and the result depends on what the ball already is: FIRE asked of a
// GROWING ball gives the growing fire prefab. Strike also calls this before the conversion, to
// bounce with the radius of the kind to come.
const Template& Ball::GetFutureBallPrefab(BallType targetType, const Ball& actualBall) const {
    const BallType actual = actualBall.type;
    switch (targetType) {
        case FIRE: return actual == GROWING || actual == GROWING_SCORE ? growingFireBallPrefab : fireBallPrefab;
        case GROWING:
            if (actual == SCORE_MULTIPLIER) return growingScoreMultiplierBallPrefab;
            if (actual == FIRE) return growingFireBallPrefab;
            if (actual == GROWING_FIRE && !dynamic_cast<const BoosterBall*>(&actualBall)) return normalBallPrefab;
            return growingBallPrefab;
        case GROWING_FIRE: return growingFireBallPrefab;
        case SCORE_MULTIPLIER: return scoreMultiplierBallPrefab;
        case GROWING_SCORE: return growingScoreMultiplierBallPrefab;
        case GUMMY: return gummyBallPrefab;
        default: return normalBallPrefab;
    }
}

Ref<Ball> Ball::ConvertBall(BallType targetType) {
    // Die sets the same flag, so a ball ends once, by death or by conversion, and a later call
    // gets null.
    if (std::exchange(_gone, true)) return nullptr;
    const Template& prefab = GetFutureBallPrefab(targetType, *this);
    // Kept in a field because Survives looks here for the ball that must bounce in place of this
    // one.
    _successor = Instantiate(prefab, Object()->Position(), Object()->Rotation())->Get<Ball>();
    if (_successor) {
        if (HandsOverGrowth(type, targetType)) _successor->SetState(this);
        _successor->CopyBallAttributes(this);
        // Listeners hear of the change while the old ball is still active, before Retire destroys
        // it.
        Messenger::Broadcast(events::BallConverted, this, _successor);
    }
    Retire();
    return _successor;
}

// Carries the flight over in mid-course. `_gone` is left out on purpose of the copy: ConvertBall
// has already set it on the source, and the successor would begin as an ended ball.
void Ball::CopyBallAttributes(Ref<Ball> ball) {
    if (!ball) return;
    const Ball& source = *ball;
    Object()->SetParent(source.Object()->Parent());
    onScene = source.onScene;
    mustReturnToPool = source.mustReturnToPool;
    physicsPaused = source.physicsPaused;
    _frozen = source._frozen;
    _rest.timeStamp = source._rest.timeStamp;
    _rest.lastProgress = source._rest.lastProgress;
    // The water has taken the ball already, whatever kind it has become.
    _inWater = source._inWater;

    lastPosition = source.lastPosition;
    lastVelocity = source.lastVelocity;
    fixedPosition = source.fixedPosition;
    fixedVelocity = source.fixedVelocity;
    simulated = source.simulated;
    simulatedBounces = source.simulatedBounces;
    // Start, initial velocity and step count together give the place on the arc, so they must be
    // copied as a set.
    originSegmentPoint = source.originSegmentPoint;
    initialVelocity = source.initialVelocity;
    step = source.step;
    previousCurvedObject = source.previousCurvedObject;
    _aimedScale = source._aimedScale;
    _aimedStep = source._aimedStep;
    _aimedClock = source._aimedClock;
    _bounceStepEnd = source._bounceStepEnd;
    _glide = source._glide;
    _slide = source._slide;
    computedBounces = source.computedBounces;
    // Its new collider touches what the old one has just hit, and the engine must not report that as a new hit.
    skipIfCollidedWith = source.skipIfCollidedWith;
    skipCollision = true;

    // Strike and MeetOnArc clear the flag before they convert, so the successor does not inherit
    // the request that made it.
    futureType = source.futureType;
    fixedBallType = source.fixedBallType;
    fixedBallTypeWithoutPhysics = source.fixedBallTypeWithoutPhysics;

    RigidBody()->velocity = source.lastVelocity;
    RigidBody()->kinematic = source.RigidBody()->kinematic;
    Collider()->SetEnabled(source.Collider()->IsEnabled());
    if (trail && source.trail) trail->SetActive(source.trail->IsSelfActive());
    if (source.painted) Paint(source._paintColor);
}

Ref<Ball> Ball::InstantiateNewBall() {
    return Instantiate(Object(), Object()->Position(), Object()->Rotation())->Get<Ball>();
}

// The direction should have unit length, as it is multiplied by this ball's speed: (0, 1) with a
// last velocity of (3, 4) gives (0, 5).
void Ball::DuplicateBall(Vec2 position, Vec2 velocityDirection) {
    const Ref<Ball> copy = InstantiateNewBall();
    copy->simulated = false;
    copy->mustReturnToPool = false;
    copy->SetEngineDriven(true);
    copy->PlaceAt(position, velocityDirection * glm::length(lastVelocity));
    // PlaceAt records the velocity but does not give it to the body.
    copy->RigidBody()->velocity = copy->lastVelocity;
    copy->Object()->SetLocalScale(copy->BaseScale());
    if (painted) copy->Paint(_paintColor);

    Messenger::Broadcast(events::BallInScene, copy->Object());
    Messenger::Broadcast(events::BallDuplicated, this, copy);
}

void Ball::TravelToCannon(const Vec3& destination, std::function<void()> callback) {
    if (type != NORMAL) {
        ConvertBall(NORMAL);
        return;
    }
    if (extraBallParticle) Instantiate(extraBallParticle, Object());
    StartRoutine(FlyToCannon(destination, std::move(callback)));
}

// Both parameters are taken by value, since the routine outlives the call that started it.
Routine Ball::FlyToCannon(Vec3 destination, std::function<void()> callback) {
    // From here on it neither flies nor comes to rest, so it cannot be sent home twice.
    _goingHome = true;
    if (_ballInTheBox) co_await Seconds(SECONDS_IN_THE_BOX);
    // The tweens set the position themselves, so the engine must let go first.
    SetEngineDriven(false);

    Vec3 origin = Object()->Position();
    co_await Tween(extraBallElevationTime, [this, &origin](float t) {
        Object()->SetPosition(origin + Vec3(0, extraBallElevationCurve.Evaluate(t) * extraBallElevation, 0));
    });

    origin = Object()->Position();
    Board::PlaySound(&GameSounds::multiplierTravels);
    co_await Tween(extraBallTravelTime, [this, &origin, &destination](float t) {
        const Curve& ease = extraBallTravelCurve;
        const float bottom = origin.y - extraBallYOffset;
        Vec3 position = LerpUnclamped(origin, destination, ease.Evaluate(t));
        // Height runs in two parts, each with the whole ease curve. With a linear curve, origin 2,
        // offset 1 and destination 6, the ball sinks to 1 at t = 0.33 and is at 3.5 at t = 0.665.
        position.y = t <= DIP ? LerpUnclamped(origin.y, bottom, ease.Evaluate(t / DIP))
                              : LerpUnclamped(bottom, destination.y, ease.Evaluate((t - DIP) / (1 - DIP)));
        Object()->SetPosition(position);
    });

    // The curve need not end at exactly 1, so the ball is put on the spot before the callback
    // runs.
    Object()->SetPosition(destination);
    if (callback) callback();
}

}  // namespace glint
