// Computed flight: the ball steps along the closed form, and finds its own contacts by casting ahead.
#include "core/quality/ondemand_constants.h"
#include "elements/base/collisionable_object.h"
#include "elements/bodies/physics_object.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/scene/time.h"
#include "flight/balls/ball.h"
#include "flight/shot/cast_masks.h"
#include "flight/shot/element_kinds.h"
#include "flight/shot/obstacle.h"
#include "play/controller/game_controller.h"

namespace glint {
namespace {

using namespace PhysicsSimulation;

/// A trigger is reported once a visit, and a visit lasts at least this many steps.
constexpr int TRIGGER_VISIT_STEPS = 5;
/// The forces on jointed elements, for each unit of the ball's speed.
constexpr float JOINT_HIT_FORCE = 200;
constexpr float JOINT_SLIDE_FORCE = 35;
constexpr int PUSHABLE_LAYER = 15;
constexpr float PUSHABLE_FORCE = 16;
/// How many unsteered passes one step looks beyond, which overlapping triggers could otherwise make endless.
constexpr int MOST_PASSES_IN_A_STEP = 3;
/// What the sum of many short steps may fall short of a whole one.
constexpr float STEP_ROUNDING = 1e-3f;

/// Makes `next`, which may be none, the trigger that the ball is in, and tells the one that it has left.
void ChangeTrigger(Ref<Collider>& current, Ref<Collider> next, const Ball& ball) {
    const Ref<Collider> left = std::exchange(current, next);
    if (left && left != next) ElementKinds::LeavePassThrough(left->Get<CollisionableObject>(), ball.Collider());
}

}  // namespace

void Ball::Launch(Vec2 position, Vec2 velocity, int bounces) {
    Object()->SetLayer(Layers::Named("Ball"));
    onScene = true;
    simulatedBounces = bounces;
    simulated = true;
    SetEngineDriven(false);
    const GameController::TimeSettings play = GameController::PlayTime();
    _aimedScale = play.scale;
    _aimedStep = play.physicsStep;
    _aimedClock = 0;
    _bounceStepEnd = 0;
    _glide.reset();
    BeginSegment({position, velocity});
    if (trail) trail->SetActive(true);
}

Vec2 Ball::EnterComputedFlight(Vec2 slideVelocity) {
    simulatedBounces = std::max(simulatedBounces, 1);
    // In the middle of a step of its own: the bounce starts the new course.
    if (simulated) return slideVelocity;
    simulated = true;
    // Restarted where the step began, it would fly that step a second time from where the engine has put it.
    const Vec2 position = Object()->Position2D();
    const Vec2 gravity = Physics::Gravity() * RigidBody()->gravityScale;
    const float speedSquared = glm::dot(slideVelocity, slideVelocity) + 2 * glm::dot(gravity, position - lastPosition);
    const Vec2 velocity = Normalized(slideVelocity) * std::sqrt(std::max(0.f, speedSquared));
    SetEngineDriven(false);
    BeginSegment({position, velocity});
    // The engine has told the sensors that it stands in already.
    _ballSensors = BallSensorsAround();
    return velocity;
}

void Ball::HandOverToEngine() {
    simulated = false;
    // `lastVelocity` is the velocity with which the last step began; the engine goes on from its end, as the arc would.
    const Vec2 velocity = AccummulatedVelocity(initialVelocity, step, -1, gravityScale);
    PlaceAt(lastPosition, velocity);
    SetEngineDriven(true);
    RigidBody()->velocity = velocity;
    RigidBody()->gravityScale = gravityScale * globalGravityScale();
    skipCollision = true;
    _slide.End();
    _glide.reset();
    DropGemCollider();
    _ballSensors.clear();
}

std::vector<Ref<glint::Collider>> Ball::BallSensorsAround() const {
    return Physics::OverlapCircle(FlightPosition(), radius, LayerMask().With(Layers::Named("BallSensor")));
}

// The figures beside the board listen for balls on a layer of their own, which no cast of flight meets. A ball in
// computed flight, whose collider is off, tells them itself that it has come in, or gone out, at the end of a step, as
// the engine tells them of a body.
void Ball::TellBallSensors() {
    const std::vector<Ref<glint::Collider>> around =
        HasEnded() ? std::vector<Ref<glint::Collider>>() : BallSensorsAround();
    const std::vector<Ref<glint::Collider>> before = std::exchange(_ballSensors, around);
    const auto tell = [&](const Ref<glint::Collider>& sensor, bool entered) {
        Notify<ContactListener>(*sensor->Object(), [&](ContactListener& listener) {
            entered ? listener.OnTriggerEnter(Collider()) : listener.OnTriggerExit(Collider());
        });
    };
    for (const Ref<glint::Collider>& sensor : before) {
        if (sensor && std::ranges::find(around, sensor) == around.end()) tell(sensor, false);
    }
    for (const Ref<glint::Collider>& sensor : around) {
        if (std::ranges::find(before, sensor) == before.end()) tell(sensor, true);
    }
}

Projectile Ball::AsProjectile() const { return {gravityScale, radius, CastMasks::Flight()}; }

// The way through the parent's transform rounds the position, and three bounces would magnify that.
Vec2 Ball::FlightPosition() const {
    const Vec2 position = Object()->Position2D();
    return glm::distance(position, lastPosition) < 1e-4f ? lastPosition : position;
}

void Ball::PlaceAt(Vec2 position, Vec2 velocity) {
    lastPosition = position;
    lastVelocity = velocity;
    Object()->SetPosition({position, 0});
}

void Ball::BeginSegment(const StepResult& from) {
    const Course course = from.CourseFlown();
    originSegmentPoint = course.start;
    initialVelocity = course.velocity;
    // The physics step in force now is the one in which the course was flown, so the count is in its steps.
    step = course.steps;
    _slide = from.slide;
    PlaceAt(from.position, from.velocity);
}

void Ball::Move() {
    if (!simulated) return;
    const float clock = std::exchange(_aimedClock, _aimedClock + AimedSteps());
    // The rest of a bounce's step flies on past the water's surface, and a cast from within the water finds what is
    // solid ahead before the water: the ball hears the water before anything else that it meets.
    const Ref<glint::Collider> water = HasEnded() ? nullptr : WaterAround(FlightPosition(), AsProjectile());
    if (water) OnTriggerEnter(water);
    if (_glide) {
        GlideOn();
        return StopIfStalled();
    }
    if (SlideAtThePaceOfAiming(clock)) return StopIfStalled();
    const FreeStep free{FlightPosition(),
                        CalculatePosition(originSegmentPoint, initialVelocity, step + 1, -1, gravityScale),
                        AccummulatedVelocity(initialVelocity, step, -1, gravityScale)};
    MeetOnArc(free, CastStep(free.currentPoint), clock);
    StopIfStalled();
}

void Ball::MeetOnArc(const FreeStep& free, const CastHit& hit, float clock) {
    if (hit && hit.collider->IsTrigger()) ChangeTrigger(previousTrigger, hit.collider, *this);

    // Between the steps of a slide at the pace of aiming the ball flies on, as it does there within a step.
    const bool betweenSlideSteps = hit && AimedSteps() < 1 - STEP_ROUNDING && _slide.IsActive() &&
                                   Obstacle(hit).ContinuesChain(previousCurvedObject);
    if (hit && Obstacle(hit).IsSensor()) return PassSensor(Obstacle(hit), free, clock);
    if (hit && !betweenSlideSteps &&
        (!hit.collider->IsTrigger() || hit.collider->Object()->Tag() == "CollisionableObject")) {
        Strike(Obstacle(hit), free, clock);
    } else {
        ++step;
        if (hit && !betweenSlideSteps) {
            CrossTrigger(hit.collider);
        } else {
            LeaveTrigger();
            if (_slide.IsActive()) _slide.Advance(glm::distance(free.currentPoint, free.nextPoint));
        }
        // Whatever velocity was forced is overwritten here, and must not be taken for one at the next hit.
        fixedVelocity = false;
        PlaceAt(free.nextPoint, free.incomingVelocity);
        if (std::exchange(fixedBallType, false)) ConvertBall(futureType);
    }
}

bool Ball::SlideAtThePaceOfAiming(float clock) {
    const float steps = 1 / AimedSteps();
    // The first step that begins at or after the start of a step at the pace of aiming.
    const bool stepBegins = std::floor(clock + STEP_ROUNDING) > std::floor(clock - AimedSteps() + STEP_ROUNDING);
    if (!_slide.IsActive() || steps < 1 + STEP_ROUNDING || !stepBegins) return false;

    const FreeStep whole{FlightPosition(),
                         CalculatePosition(originSegmentPoint, initialVelocity, step + steps, -1, gravityScale),
                         AccummulatedVelocity(initialVelocity, step, -1, gravityScale)};
    const CastHit hit = CastStep(whole.currentPoint, steps);
    if (!hit || (hit.collider->IsTrigger() && hit.collider->Object()->Tag() != "CollisionableObject")) return false;
    const Obstacle obstacle(hit);
    if (!obstacle.ContinuesChain(previousCurvedObject)) return false;
    _slideSteps = steps;
    Strike(obstacle, whole, clock);
    _slideSteps = 1;
    return true;
}

void Ball::GlideOn() {
    Glide& glide = *_glide;
    glide.done += AimedSteps();
    if (glide.done < 1 - STEP_ROUNDING) {
        return PlaceAt(Lerp(glide.from, glide.to.position, glide.done), glide.to.velocity);
    }
    const StepResult end = glide.to;
    _glide.reset();
    BeginSegment(end);
}

CastHit Ball::CastStep(Vec2 from, float steps, float fraction) const {
    const float start = step + fraction * steps;
    const auto cast = [&](LayerMask mask) {
        return CastAlongArc(originSegmentPoint, initialVelocity, start, step + steps, from, AsProjectile(), mask);
    };
    CastHit hit = cast(CastMasks::Flight());
    const bool shovedAside = hit && splineGemsCollider && hit.collider->Object()->Tag() == "PhysicsObject";
    if (shovedAside) hit = cast(CastMasks::FlightWithoutLooseObjects());
    // As a share of the whole step.
    if (hit) hit.fraction = fraction + (1 - fraction) * hit.fraction;
    return hit;
}

void Ball::CrossTrigger(Ref<glint::Collider> trigger) {
    if (std::exchange(sameTrigger, true)) return;
    triggerEnterStep = step;
    OnTriggerEnter(trigger);
}

void Ball::LeaveTrigger() {
    ChangeTrigger(previousTrigger, nullptr, *this);
    if (step - triggerEnterStep >= TRIGGER_VISIT_STEPS) sameTrigger = false;
}

void Ball::Strike(const Obstacle& obstacle, const FreeStep& free, float clock) {
    const bool curvedCollision = obstacle.ContinuesChain(previousCurvedObject);
    // As it is at the moment of the hit, which a shorter physics step would have found too.
    const Vec2 incoming =
        AccummulatedVelocity(initialVelocity, step + obstacle.hit.fraction * _slideSteps, -1, gravityScale);
    skipIfCollidedWith = obstacle.object;
    lastCurvedCollisionSteps = 0;
    // At the pace of aiming, the ball flies the rest of a bounce's step at once, and what it meets on the way does not
    // count as a bounce of its own; in slow motion it meets that in later steps, which must not count it either.
    const float clockAtHit = clock + obstacle.hit.fraction * AimedSteps() * _slideSteps;
    CountBounce(obstacle, incoming, curvedCollision, clockAtHit < _bounceStepEnd - STEP_ROUNDING);
    if (!Survives(obstacle, incoming)) return;
    if (fixedBallType) radius = GetFutureBallPrefab(futureType, *this).Prototype()->Get<Ball>()->radius;

    const bool passes = ElementKinds::IsPassThrough(obstacle.element) && !(curvedCollision && _slide.IsActive());
    if (passes && !fixedPosition && !(fixedVelocity && lastVelocity != incoming))
        return KeepToArc(obstacle, free, clock);

    auto [result, restFrom] = Rebound(obstacle, free, incoming, curvedCollision);
    if (restFrom) {
        _bounceStepEnd = std::max(_bounceStepEnd, std::floor(clockAtHit) + 1);
        // The share of the step used up, of a step that stands for `_slideSteps`.
        const float used = _slideSteps > 1 ? 1 - (1 - obstacle.hit.fraction) * _slideSteps : obstacle.hit.fraction;
        const std::optional<StepResult> end =
            CalculateFinalPositionRecursively({*restFrom, result.velocity, used, result.slide});
        if (!end) return;
        result = *end;
    }
    PushBack(obstacle, result.velocity - incoming, true);
    if (_slideSteps > 1) {
        _glide = Glide{free.currentPoint, result};
        GlideOn();
    } else {
        BeginSegment(result);
    }
    if (std::exchange(fixedBallType, false)) ConvertBall(futureType);
}

void Ball::KeepToArc(const Obstacle& passed, const FreeStep& free, float clock) {
    // Nothing steered it, so it keeps to its arc, and meets what lies on it beyond, up to three things deep.
    fixedVelocity = false;
    alreadyCollided = false;
    const bool deep = ++_passesInStep > MOST_PASSES_IN_A_STEP;
    const CastHit further = deep ? CastHit() : CastStep(passed.hit.centroid, _slideSteps, passed.hit.fraction);
    MeetOnArc(free, further, clock);
    _passesInStep = 0;
}

void Ball::PassSensor(const Obstacle& sensor, const FreeStep& free, float clock) {
    OnTriggerEnter(sensor.hit.collider);
    if (HasEnded() || !Object()->IsActive()) return;
    const std::optional<Vec2> position = TakeForcedPosition(), velocity = TakeForcedVelocity();
    if (!position && !velocity) return KeepToArc(sensor, free, clock);
    // Put elsewhere or thrown, it is there at the end of this step, as in engine flight.
    const Vec2 incoming =
        AccummulatedVelocity(initialVelocity, step + sensor.hit.fraction * _slideSteps, -1, gravityScale);
    BeginSegment({position.value_or(sensor.hit.centroid), velocity.value_or(incoming)});
}

void Ball::CountBounce(const Obstacle& obstacle, Vec2 incomingVelocity, bool curvedCollision, bool restOfABounce) {
    const bool jointed = obstacle.element && obstacle.element->joint;
    if (const Ref<Body> body = jointed ? obstacle.object->Get<Body>() : nullptr) {
        body->AddForceAt(incomingVelocity * (curvedCollision ? JOINT_SLIDE_FORCE : JOINT_HIT_FORCE),
                         obstacle.hit.point);
    }

    if (curvedCollision) {
        simulatedBounces = std::max(simulatedBounces, 1);
        if (splineGemsCollider) return;
        const Template follower = Template::Load(OndemandConstants::GAME_PATH + "TrollGemSplineCollider");
        splineGemsCollider = Instantiate(follower, Object()->Position())->Get<Body>();
    } else if (jointed && !obstacle.Curve()) {
        DropGemCollider();
    } else if (obstacle.Curve() || !ElementKinds::IsPassThrough(obstacle.element)) {
        DropGemCollider();
        _slide.End();
        if (restOfABounce) return;
        --simulatedBounces;
        computedBounces.push_back(obstacle.hit.centroid);
    }
}

bool Ball::Survives(const Obstacle& obstacle, Vec2 incomingVelocity) {
    if (ElementKinds::IsPortal(obstacle.element)) simulatedBounces = 0;
    BaseCollision(obstacle.object, obstacle.hit.normal, incomingVelocity, obstacle.hit.point, obstacle.element);
    if (!HasEnded()) return true;

    // The ball that takes its place bounces in its stead, or it would run into the same thing again.
    if (Ball* successor = _successor.Get()) {
        StepResult bounce = obstacle.Bounce(AsProjectile(), incomingVelocity, successor->TakeForcedVelocity());
        if (const std::optional<Vec2> position = successor->TakeForcedPosition()) {
            bounce.PutAt(*position);
            const std::optional<StepResult> end =
                obstacle.Hides() ? std::nullopt
                                 : successor->CalculateFinalPositionRecursively(
                                       {*position, bounce.velocity, obstacle.hit.fraction, bounce.slide});
            if (end) bounce = *end;
        }
        successor->BeginSegment(bounce);
        successor->skipIfCollidedWith = obstacle.object;
    }
    return false;
}

std::pair<StepResult, std::optional<Vec2>> Ball::Rebound(const Obstacle& obstacle, const FreeStep& free, Vec2 incoming,
                                                         bool curvedCollision) {
    const std::optional<Vec2> forced = TakeForcedVelocity();
    StepResult result{free.nextPoint, forced.value_or(incoming), _slide};
    bool goesOn = false;
    if (curvedCollision && _slide.IsActive()) {
        const float steps = step + obstacle.hit.fraction * _slideSteps;
        const Vec2 contact = CalculatePosition(originSegmentPoint, initialVelocity, steps, -1, gravityScale);
        result = obstacle.SlideOn(AsProjectile(), free.currentPoint, contact, result.velocity, _slide, _slideSteps);
        goesOn = result.outsideSpline;
    } else {
        // Off anything else, or on through a passage that steers it.
        result = obstacle.Bounce(AsProjectile(), incoming, forced);
        goesOn = true;
    }
    if (result.stop) simulatedBounces = 0;

    const std::optional<Vec2> position = TakeForcedPosition();
    if (!position) return {result, goesOn ? std::optional(RestartPoint(obstacle.hit, radius)) : std::nullopt};
    if (!obstacle.Hides()) return {result, position};
    result.PutAt(*position);
    return {result, std::nullopt};
}

std::optional<StepResult> Ball::CalculateFinalPositionRecursively(const StepRemainder& rest) {
    const Projectile projectile = AsProjectile();
    const StepResult free = Coast(projectile, rest);
    const CastHit hit = CastRemainder(projectile, rest, free.velocity, free.position);
    if (!hit) return free;

    const Obstacle obstacle(hit);
    const Vec2 incoming = VelocityAt(projectile, rest, hit);
    if (hit.collider->IsTrigger()) ChangeTrigger(previousTrigger, hit.collider, *this);
    if (obstacle.IsSensor()) {
        OnTriggerEnter(hit.collider);
        if (HasEnded() || !Object()->IsActive()) return std::nullopt;
        StepRemainder further = rest.Through(hit, TakeForcedVelocity().value_or(incoming), radius);
        if (const std::optional<Vec2> position = TakeForcedPosition()) further.position = *position;
        return CalculateFinalPositionRecursively(further);
    }
    alreadyCollided = false;
    if (!Survives(obstacle, incoming)) return std::nullopt;
    StepResult bounce = obstacle.Bounce(projectile, rest.AtStep(hit), incoming, TakeForcedVelocity());
    PushBack(obstacle, bounce.velocity - incoming, false);
    StepRemainder further = rest.After(hit, bounce, radius);
    if (const std::optional<Vec2> position = TakeForcedPosition()) {
        if (obstacle.Hides()) {
            bounce.PutAt(*position);
            return bounce;
        }
        further.position = *position;
    }
    return CalculateFinalPositionRecursively(further);
}

std::optional<Vec2> Ball::TakeForcedVelocity() {
    return std::exchange(fixedVelocity, false) ? std::optional(lastVelocity) : std::nullopt;
}

std::optional<Vec2> Ball::TakeForcedPosition() {
    return std::exchange(fixedPosition, false) ? std::optional(lastPosition) : std::nullopt;
}

void Ball::PushBack(const Obstacle& obstacle, Vec2 velocityChange, bool alsoBodies) const {
    const Vec2 impulse = -velocityChange * RigidBody()->mass;
    const SceneObject& object = *obstacle.object;
    if (const Ref<PhysicsObject> loose = obstacle.HasTag("PhysicsObject") ? object.Get<PhysicsObject>() : nullptr) {
        loose->Push(impulse, obstacle.hit.point);
    }
    if (const Ref<Body> body = alsoBodies && object.Layer() == PUSHABLE_LAYER ? object.Get<Body>() : nullptr) {
        body->AddForceAt(impulse * PUSHABLE_FORCE, obstacle.hit.point);
    }
}

void Ball::StopIfStalled() {
    const bool stalled =
        cancelSimulationIfStopped && simulated && simulatedBounces > 0 && glm::length(lastVelocity) < STALLED_SPEED;
    stepsStopped = stalled ? stepsStopped + AimedSteps() : 0;
    if (stepsStopped >= STALLED_STEPS - STEP_ROUNDING) simulatedBounces = 0;
}

float Ball::AimedSteps() const { return _aimedStep > 0 ? Time::PhysicsStep() / _aimedStep : 1; }

bool Ball::ChainForgotten() const {
    // At the pace of aiming the memory lasts the whole steps that it takes to reach its length in steps of the time
    // scale, as many as the line keeps it for.
    const float scale = _aimedStep > 0 ? _aimedScale : Time::Scale();
    const float wholeSteps = std::ceil(PhysicsSimulation::CHAIN_MEMORY_STEPS / scale - STEP_ROUNDING);
    return lastCurvedCollisionSteps >= wholeSteps - STEP_ROUNDING;
}

void Ball::DropGemCollider() {
    if (const Ref<Body> follower = std::exchange(splineGemsCollider, nullptr)) Destroy(follower->Object());
}

}  // namespace glint
