/*
 * Makes a ball swell as it bounces and shrink back into an ordinary successor, for both the plain
 * and the burning base. Bounce raises _targetFactor through Grow, and OnPhysicsStep moves
 * _currentFactor towards it while there is room. Age, a snowflake or water starts Shrink, which
 * takes the factor down to 1 and then calls Become to convert the ball. Setting _shrinking hands
 * the size over to that routine: growth stops and no second shrink starts from a bounce or from
 * water.
 */
#include "flight/balls/growing_ball.h"

#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "engine/physics/body.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/shot/element_kinds.h"

namespace glint {
namespace {

/// Two things that press on a ball from this far apart leave it no room.
constexpr float PINCH_DEGREES = 120;
constexpr float SHRINK_TICK = 1.f / 60;
constexpr float WATER_SHRINK_RATE = 5.5f;
constexpr float WATER_SLOWING = 0.35f;

Ref<ParticleSystem> TrailOf(const Ball& ball) { return ball.trail ? ball.trail->Get<ParticleSystem>() : nullptr; }

}  // namespace

template <class Kind>
void Growing<Kind>::Describe(TypeBuilder<Growing>& type) {
    type.template Extends<Kind>()
        .Field("timeToShrink", &Growing::timeToShrink)
        .Field("maxScaleFactor", &Growing::maxScaleFactor)
        .Field("maxParticleStartSize", &Growing::maxParticleStartSize)
        .Field("scaleFactorBounceDelta", &Growing::scaleFactorBounceDelta)
        .Field("scaleFactorGrowSpeed", &Growing::scaleFactorGrowSpeed)
        .Field("sprites", &Growing::sprites)
        .Field("initialScale", &Growing::initialScale);
}

template <class Kind>
void Growing<Kind>::OnCreate() {
    Kind::OnCreate();
    // A zero initialScale means that none was configured, so the object's own scale becomes the
    // size at factor 1.
    if (initialScale == Vec3(0)) initialScale = this->Object()->LocalScale();
    if (const Ref<ParticleSystem> particles = TrailOf(*this)) _initialParticleStartSize = particles->size.min;
}

template <class Kind>
void Growing<Kind>::SetState(Ref<Ball> ball) {
    const Ref<GrowingBall> source = ball.As<GrowingBall>();
    if (!source) return;
    initialScale = source->initialScale;
    // The target is set to the source's current factor, not its target, so the new ball starts at
    // the size shown and does not finish the source's pending growth.
    _currentFactor = _targetFactor = source->_currentFactor;
    _currentSprite = source->_currentSprite;
    Scale();
}

template <class Kind>
void Growing<Kind>::OnPhysicsStep() {
    Kind::OnPhysicsStep();
    if (!_shrinking && !this->physicsPaused && CheckGrowingRoom()) Scale();
}

template <class Kind>
bool Growing<Kind>::CheckGrowingRoom() const {
    const Vec2 centre = this->Object()->Position2D();
    std::vector<Vec2> pressures;
    for (const Ref<Collider>& other : Physics::OverlapCircle(centre, this->radius)) {
        if (other->Object()->IsWithin(*this->Object())) continue;
        const Vec2 pressure = centre - other->Object()->Position2D();
        // Each pressure points from a neighbour's position to the ball's centre and is compared
        // with all the earlier ones. Neighbours straight to the left and right give 180 degrees
        // and block growth, while a floor below and a wall beside give 90 and leave room.
        const auto opposes = [&](Vec2 earlier) { return AngleBetween(earlier, pressure) >= PINCH_DEGREES; };
        if (std::ranges::any_of(pressures, opposes)) return false;
        pressures.push_back(pressure);
    }
    return true;
}

template <class Kind>
void Growing<Kind>::Scale() {
    // The factor closes on the target without passing it: at a speed of 2 and a step of 0.02
    // seconds it gains 0.04 a step, so going from 1 to 1.2 takes five steps.
    _currentFactor = MoveTowards(_currentFactor, _targetFactor, Time::PhysicsStep() * scaleFactorGrowSpeed);
    ShowGrowth();
}

template <class Kind>
void Growing<Kind>::ShowGrowth() {
    this->Object()->SetLocalScale(initialScale * _currentFactor);
    if (const Ref<ParticleSystem> particles = TrailOf(*this)) {
        particles->size = Lerp(_initialParticleStartSize, maxParticleStartSize, _currentFactor / maxScaleFactor);
    }
    // With no sprites the clamp below would give index -1.
    if (sprites.empty()) return;
    // The index moves on once per call, whatever the factor does, and stays on the last sprite:
    // with four sprites it runs from 0 through 1 and 2 to 3.
    _currentSprite = std::min(_currentSprite + 1, static_cast<int>(sprites.size()) - 1);
    this->Renderer()->sprite = sprites[_currentSprite];
}

template <class Kind>
void Growing<Kind>::Bounce(Ref<CollisionableObject> objectHit, Vec2 collisionNormal, Vec2 incomingVelocity,
                           Vec2 contactPoint, bool& recalculatePrediction) {
    const bool startsShrinking =
        !_shrinking && (this->timeAlive() > timeToShrink || ElementKinds::IsSnowflake(objectHit));
    if (startsShrinking) this->StartRoutine(Shrink(1));
    // A burning ball still grows on the hit that starts its shrinking. Later hits may raise the
    // target too, but the size ignores it because OnPhysicsStep skips Scale while _shrinking is
    // set.
    if (!startsShrinking || BURNS) Grow(objectHit);
    Kind::Bounce(objectHit, collisionNormal, incomingVelocity, contactPoint, recalculatePrediction);
}

// Growing in computed flight would take the ball off the path that the aim line promised.
template <class Kind>
void Growing<Kind>::Grow(Ref<CollisionableObject> objectHit) {
    if (this->simulated || ElementKinds::IsPortal(objectHit)) return;
    if (_currentFactor < maxScaleFactor) Board::PlaySound(&GameSounds::growingBallGrows);
    // Hitting the same object twice in a row grows the ball once, though the sound above has
    // already played; hitting A, B and then A again counts three times.
    if (std::exchange(_lastObjectHit, objectHit) == objectHit) return;
    _targetFactor = std::min(maxScaleFactor, _targetFactor + scaleFactorBounceDelta);
}

template <class Kind>
Routine Growing<Kind>::Shrink(float factor) {
    _shrinking = true;
    // A factor of 1.5 with a bounce delta of 0.25 and a rate of 1 shows 1.5 and 1.25, one tick
    // each, and then converts. A ball already at 1 converts without waiting.
    while (_currentFactor > 1) {
        ShowGrowth();
        _currentFactor -= scaleFactorBounceDelta * factor;
        co_await Seconds(SHRINK_TICK);
    }
    const bool scores = this->type == BallType::GROWING_SCORE;
    Become(BURNS ? BallType::FIRE : scores ? BallType::SCORE_MULTIPLIER : BallType::NORMAL);
}

template <class Kind>
void Growing<Kind>::Become(BallType kind) {
    // The body's velocity is saved before the conversion; in simulated flight lastVelocity is left
    // as it stands.
    if (!this->simulated) this->lastVelocity = this->RigidBody()->velocity;
    const Ref<Ball> successor = this->ConvertBall(kind);
    // The water has taken the ball already, and the one that it becomes makes the splash that it left.
    if (successor && this->IsInWater()) successor->FallsIntoWater();
}

template <class Kind>
void Growing<Kind>::FallsIntoWater() {
    this->StartRoutine(FallsIntoWaterCoroutine());
}

// The splash is left to the ball that it becomes.
template <class Kind>
Routine Growing<Kind>::FallsIntoWaterCoroutine() {
    // A shrink already under way is left to finish, and its own Become call then makes the splash.
    if (_shrinking) co_return;
    this->SetVelocity(this->lastVelocity * WATER_SLOWING);
    co_await Shrink(WATER_SHRINK_RATE);
}

template <class Kind>
void Growing<Kind>::Spiked(Ref<SceneObject> objectCollided, Vec2 collisionNormal, Vec2 incomingVelocity,
                           Vec2 contactPoint) {
    Board::PlaySound(BURNS ? &GameSounds::torchOff : &GameSounds::spiked, 1, Board::PanAt(contactPoint.x));
    if (this->evaporateParticle) Instantiate(this->evaporateParticle, {contactPoint, 0});

    const CastHit hit{objectCollided->Get<Collider>(), contactPoint, collisionNormal, this->Object()->Position2D(),
                      0.5f};
    const StepResult bounce =
        PhysicsSimulation::SimulateBounce({this->gravityScale, this->radius}, hit, incomingVelocity);
    // The rebound is applied before Become, which reads the body's velocity. The ball converts at
    // once without shrinking, and a GROWING_SCORE ball ends as NORMAL here, not as
    // SCORE_MULTIPLIER.
    this->SetVelocity(bounce.velocity);
    this->SetPosition(bounce.position, -1);
    Become(BURNS ? BallType::FIRE : BallType::NORMAL);
}

// The member bodies are defined in this source file, so other files can link only to the kinds
// instantiated here; another base needs its own line.
template class Growing<Ball>;
template class Growing<Fireball>;

GLINT_COMPONENT(GrowingBall);
GLINT_COMPONENT(GrowingFireball);

void GrowingBall::Evaporate(Vec2 contactPoint) {
    if (evaporateParticle) Instantiate(evaporateParticle, {contactPoint, 0});
    Become(BallType::NORMAL);
}

}  // namespace glint
