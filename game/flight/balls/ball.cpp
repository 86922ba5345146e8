// A ball's life, step by step. Computed flight, contacts and conversion are in the files beside this one.
#include "flight/balls/ball.h"

#include "core/bus/messenger.h"
#include "elements/base/unbreakable_object.h"
#include "elements/events.h"
#include "engine/physics/body.h"
#include "engine/render/debug_lines.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "flight/events.h"
#include "flight/shot/cast_masks.h"
#include "flight/shot/element_kinds.h"
#include "flight/shot/trajectory_predictor.h"
#include "play/controller/game_controller.h"
#include "play/modes/game_mode.h"

namespace glint {

void Ball::Describe(TypeBuilder<Ball>& type) {
    type.Field("type", &Ball::type)
        .Field("onScene", &Ball::onScene)
        .Field("radius", &Ball::radius)
        .Field("gravityScale", &Ball::gravityScale)
        .Field("sleepTime", &Ball::sleepTime)
        .Field("collisionStayTimer", &Ball::collisionStayTimer)
        .Field("trail", &Ball::trail)
        .Field("paintedSprite", &Ball::paintedSprite)
        .Field("bouncingParticle", &Ball::bouncingParticle)
        .Field("paintSplash", &Ball::paintSplash)
        .Field("paintSplashSlow", &Ball::paintSplashSlow)
        .Field("dieParticle", &Ball::dieParticle)
        .Field("splashParticle", &Ball::splashParticle)
        .Field("evaporateParticle", &Ball::evaporateParticle)
        .Field("ballInBoxParticle", &Ball::ballInBoxParticle)
        .Field("extraBallParticle", &Ball::extraBallParticle)
        .Required("normalBallPrefab", &Ball::normalBallPrefab)
        .Required("fireBallPrefab", &Ball::fireBallPrefab)
        .Required("growingBallPrefab", &Ball::growingBallPrefab)
        .Required("growingFireBallPrefab", &Ball::growingFireBallPrefab)
        .Required("scoreMultiplierBallPrefab", &Ball::scoreMultiplierBallPrefab)
        .Required("growingScoreMultiplierBallPrefab", &Ball::growingScoreMultiplierBallPrefab)
        .Required("gummyBallPrefab", &Ball::gummyBallPrefab)
        .Field("extraBallElevation", &Ball::extraBallElevation)
        .Field("extraBallElevationTime", &Ball::extraBallElevationTime)
        .Field("extraBallTravelTime", &Ball::extraBallTravelTime)
        .Field("extraBallYOffset", &Ball::extraBallYOffset)
        .Field("extraBallElevationCurve", &Ball::extraBallElevationCurve)
        .Field("extraBallTravelCurve", &Ball::extraBallTravelCurve)
        .Method("SetPositionDelayed", &Ball::SetPositionDelayed);
}
GLINT_COMPONENT(Ball);

// The local struct gives the value a type of its own to be looked up by. Callers get a reference,
// so writing to it changes gravity for every ball.
float& Ball::globalGravityScale() {
    struct GravityScale {
        float value = 1;
    };
    return World::Service<GravityScale>().value;
}

Ref<CircleCollider> Ball::Collider() const { return Get<CircleCollider>(); }
Ref<Body> Ball::RigidBody() const { return Get<Body>(); }
Ref<SpriteRenderer> Ball::Renderer() const { return Object()->GetInChildren<SpriteRenderer>(Search::All); }
// Resuming from a pause moves `startTime` forward, which is how the pause is left out.
float Ball::timeAlive() const { return Time::Now() - startTime; }

void Ball::OnCreate() { startTime = Time::Now(); }

void Ball::OnStart() {
    Messenger::AddListener(events::GameLost, this, &Ball::OnGameLost);
    Messenger::AddListener(events::FixedDeltaTimeUpdated, this, &Ball::OnFixedDeltaTimeUpdated);
    Messenger::AddListener(events::PowerUpSelected, this, &Ball::OnPowerUpSelected);
    Messenger::AddListener(events::PausePhysics, this, &Ball::OnPausePhysics);
    Messenger::AddListener(events::ObjectHit, this, &Ball::OnObjectHit);
}

// The event tells of every ball's hits, so each ball picks out its own.
void Ball::OnObjectHit(Ref<CollisionableObject> element, Ref<Ball> ball) {
    // What never breaks is no progress: a ball can bounce off it for ever.
    if (ball == this && !dynamic_cast<UnbreakableObject*>(element.Get())) _rest.Progress();
}

void Ball::OnDestroy() { DropGemCollider(); }

void Ball::OnPhysicsStep() {
    // While paused, the step ends here: no flight, no rest check, and `radius` stays as it was.
    if (physicsPaused) {
        RigidBody()->kinematic = true;
        return;
    }
    if (onScene && !_goingHome) Fly();
    // Taken after the flight, so `Fly` works with the radius of the step before. A scale of 0.5
    // and a collider radius of 0.4 give 0.2.
    radius = Object()->LocalScale().x * Collider()->Radius();
    if (splineGemsCollider) splineGemsCollider->MovePosition(Object()->Position2D());
}

void Ball::Fly() {
    // Both flags hold for one step only and are cleared before anything can touch the ball.
    alreadyCollided = skipCollision = false;
    // A sleeping body hears of no lasting contact, and so would never hit again what it lies on.
    const bool skipStopCheck = RigidBody()->IsAsleep() && !keepCheckingCollisionsWith.empty();
    if (skipStopCheck) RigidBody()->Wake();
    // Forecast before the ball moves, so that the path begins where it is now. The list of
    // elements doubles as the sign of a waiting request, so a request with an empty list yields no
    // forecast.
    if (prediction.empty() && !_checkIfClosePrediction.empty() && !_inWater) Predict();
    ElementKinds::LeavePortalOnceOut(this);

    // In engine flight the speed and place are noted at the start of the step, before a contact
    // can alter them. A waiting change of kind is carried out here too.
    if (!simulated) {
        lastVelocity = RigidBody()->velocity;
        lastPosition = Object()->Position2D();
        if (std::exchange(fixedBallTypeWithoutPhysics, false)) ConvertBall(futureType);
    } else if (simulatedBounces > 0) {
        Move();
    } else {
        HandOverToEngine();
    }
    // Moving or converting may have ended this ball, and an ended one must not go on to report
    // that it is at rest.
    if (_gone) return;
    // Asked afresh, since the step may have ended computed flight.
    if (simulated) TellBallSensors();

    lastCurvedCollisionSteps += AimedSteps();
    if (ChainForgotten()) previousCurvedObject = nullptr;
    // The order counts: `_rest.Step` is not even called during a pause or in a step that had to
    // wake the body, so such steps do not enter its reckoning.
    if (!physicsPaused && !skipStopCheck && _rest.Step(Object()->LocalPosition(), lastVelocity, sleepTime)) {
        // What the water has taken cannot come home, even if it lodges on the way down.
        if (_inWater) return Die(Template());
        Messenger::Broadcast(events::BallInTheBox, this);
    }
}

// The two go together: a ball in computed flight is neither moved by the engine nor met by its
// collider.
void Ball::SetEngineDriven(bool driven) {
    RigidBody()->kinematic = !driven;
    Collider()->SetEnabled(driven);
}

// Only stores the request; `Fly` acts on it in a later step. Ignored once the game is won.
void Ball::PredictTrajectory(int points, std::vector<Ref<CollisionableObject>> checkIfClose, float timeStep) {
    if (!prediction.empty() || (GameController::instance && GameController::instance->GameWon)) return;
    _checkIfClosePrediction = std::move(checkIfClose);
    _predictionPoints = points;
    _predictionTimeStep = timeStep;
}

void Ball::Predict() {
    const Ref<GameController> controller = GameController::instance;
    // The points are shared among the balls in play: 300 points and three balls give 100 each.
    // Without a controller this ball counts as the only one, and an empty list is divided by 1,
    // not 0.
    const int ballsInPlay = controller ? static_cast<int>(controller->ballsAlive.size()) : 1;
    const TrajectoryData data = TrajectoryPredictor::GetTrajectory({
        .ball = {gravityScale, radius, CastMasks::Prediction()},
        .origin = Object()->Position2D(),
        .initialVelocity = simulated ? lastVelocity : RigidBody()->velocity,
        .maxPoints = _predictionPoints / std::max(ballsInPlay, 1),
        .checkIfClose = _checkIfClosePrediction,
        .paintedColor = PaintedColor(),
        .timeStep = _predictionTimeStep,
    });
    prediction = data.trajectory;
    // `data` lives only until this method returns, so the game mode must copy what it wants to
    // keep.
    if (controller && controller->gameMode) controller->gameMode->OnTrajectoryPredicted(this, &data);
    // Ends the request. Otherwise `Fly` would forecast again as soon as `prediction` is empty, in
    // every step if the forecast itself came out empty.
    _checkIfClosePrediction.clear();
}

// Balls not yet fired are left alone. Scheduled calls are cancelled so that none acts on the ball
// after it has been switched off.
void Ball::OnGameLost(int, float) {
    if (!onScene) return;
    CancelAllScheduled();
    Object()->SetActive(false);
}

// Keeps the time flown along the arc: step 10 at 0.02 seconds becomes step 20 at 0.01, and both
// stand for 0.2 seconds.
void Ball::OnFixedDeltaTimeUpdated(float previousDeltaTime, float newDeltaTime) {
    if (onScene) step = step * previousDeltaTime / newDeltaTime;
}

// A call that repeats the current state returns early, so a second pause cannot overwrite what the
// first one stored.
void Ball::OnPausePhysics(bool pause) {
    // A ball fired during a pause hears only the resume, and has nothing to go back to.
    // One on its way home is no longer a body, and must not be made one again.
    if (!onScene || _goingHome || std::exchange(physicsPaused, pause) == pause) return;
    Body& body = *RigidBody();
    if (pause) {
        // The last value is the ball's age, not the moment of the pause.
        _frozen = {Object()->Position2D(), body.velocity, body.gravityScale, timeAlive()};
    } else {
        // Time at rest gathered before the pause does not count towards `sleepTime`.
        _rest.Restart();
        // Restores the age: a ball paused at 5 seconds is still 5 seconds old when it resumes,
        // however long the pause was.
        startTime = Time::Now() - _frozen.pauseTime;
        Object()->SetPosition({_frozen.positionCopy, 0});
        body.velocity = _frozen.velocityCopy;
        body.gravityScale = _frozen.gravityCopy;
    }
    // One in computed flight goes back to its arc, which the engine must not move.
    SetEngineDriven(!pause && !simulated);
}

// Yellow circles for the developer's points, red ones for the forecast, each as large as the ball.
void Ball::DrawGizmos() const {
    for (const Vec3& point : trajectory) DebugLines::AddCircle(point, radius, {1, 0.92f, 0.016f});
    for (const Vec3& point : prediction) DebugLines::AddCircle(point, radius, {1, 0, 0});
}

}  // namespace glint
