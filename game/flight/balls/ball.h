/// A ball. For its first bounces it flies along the closed form that the aim line showed (computed flight); after
/// that it is a rigid body like any other (engine flight). Contacts of both kinds meet in `BaseCollision`.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/kinds.h"
#include "engine/animation/curve.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "flight/balls/rest_check.h"
#include "flight/shot/physics_simulation.h"

namespace glint {

class Body;
class CollisionableObject;
class Obstacle;
class SpriteRenderer;

class Ball : public Component, public ContactListener {
public:
    BallType type = BallType::NORMAL;
    float gravityScale = 1;
    /// Seconds of unchanged contacts after which it is at rest.
    float sleepTime = 2;
    /// Seconds after which a lasting contact is a new hit.
    float collisionStayTimer = 0.7f;

    Ref<SceneObject> trail;
    Ref<SpriteRenderer> paintedSprite;
    /// The elements that it hits show these.
    Template bouncingParticle, paintSplash, paintSplashSlow;
    Template dieParticle, splashParticle, evaporateParticle, ballInBoxParticle, extraBallParticle;
    Template normalBallPrefab, fireBallPrefab, growingBallPrefab, growingFireBallPrefab, scoreMultiplierBallPrefab,
        growingScoreMultiplierBallPrefab, gummyBallPrefab;

    /// The way home of a ball at rest: it rises, dips, and flies into the cannon.
    float extraBallElevation = 1;
    float extraBallElevationTime = 0.35f;
    float extraBallTravelTime = 0.5f;
    float extraBallYOffset = 0.5f;
    Curve extraBallElevationCurve, extraBallTravelCurve;

    /// It has been fired.
    bool onScene = false;
    /// It counts among the balls in play; a duplicate does not.
    bool mustReturnToPool = true;
    /// It is the one that won the level.
    bool lastBall = false;
    bool physicsPaused = false;
    bool painted = false;
    /// In the world, as of the last physics step.
    float radius = 0.192f;
    /// As of the last physics step, or as an element has forced them.
    Vec2 lastPosition, lastVelocity;

    /// It has had a contact in this step, so further elements leave its course alone.
    bool alreadyCollided = false;
    /// When each element that it still touches was last hit.
    std::map<Ref<CollisionableObject>, float> keepCheckingCollisionsWith;
    /// The piece of a curve that it hit a moment ago.
    Ref<CollisionableObject> previousCurvedObject;

    /// It is in computed flight: `step` steps along the arc that left `originSegmentPoint` at `initialVelocity`.
    bool simulated = false;
    int simulatedBounces = 3;
    Vec2 originSegmentPoint, initialVelocity;
    /// Fractional from a bounce, where the arc begins, and when the physics step has changed on the way, so that the
    /// ball stays where it was on its arc.
    float step = 0;

    /// Where it met what it counted as its bounces in computed flight, for the instruments that check the aim line.
    std::vector<Vec2> computedBounces;

    /// Its own forecast, until the next contact spoils it.
    std::vector<Vec3> prediction;
    /// Points that a developer wants `DrawGizmos` to show beside it.
    std::vector<Vec3> trajectory;

    static void Describe(TypeBuilder<Ball>& type);
    /// On every ball, and on the closed forms.
    static float& globalGravityScale();

    Ref<CircleCollider> Collider() const;
    Ref<Body> RigidBody() const;
    Ref<SpriteRenderer> Renderer() const;
    /// Game seconds since it was made, pauses left out.
    float timeAlive() const;
    bool IsPainted() const { return painted; }
    std::optional<PaintColor> PaintedColor() const { return painted ? std::optional(_paintColor) : std::nullopt; }
    /// It has died or been converted, and only waits for the end of the frame.
    bool IsGone() const { return _gone; }
    bool IsInTheBox() const { return _ballInTheBox; }
    /// A hole has taken it: it has fallen into the water.
    bool IsInWater() const { return _inWater; }
    /// Its play is over: it has died or been converted, has fallen into the water, or is on its way home. From then
    /// on it hits, scores and tells of nothing, whatever it still touches; a ball in the water only sinks to the floor.
    bool HasEnded() const { return _gone || _inWater || _goingHome; }
    /// How it judges that it has come to rest, and what it touched in the step last closed.
    const RestCheck& Rest() const { return _rest; }

    /// Puts it in play, in computed flight for that many counted bounces.
    void Launch(Vec2 position, Vec2 velocity, int bounces);
    /// Takes it back from the engine, for at least one more bounce, to slide on along `slideVelocity`. The engine has
    /// already carried it through the step in which it touched the curve: it goes on from where it is, as fast as it
    /// would be there at that velocity, which was taken at the step's start. Gives that velocity.
    Vec2 EnterComputedFlight(Vec2 slideVelocity);
    /// One step of computed flight.
    void Move();
    /// Has it forecast its path in the next step, and tell the game mode. Ignored while it holds a forecast.
    void PredictTrajectory(int points, std::vector<Ref<CollisionableObject>> checkIfClose, float timeStep);

    /// For elements that force a course on it.
    virtual void SetVelocity(Vec2 newVelocity);
    /// With a delay above 0 it is hidden for that long, which ends its routines.
    virtual void SetPosition(Vec2 newPosition, float delay = -1);
    void SetPositionDelayed();

    /// Acts by the tag of the object hit. `collisionableObject` is its element, or none.
    virtual void BaseCollision(Ref<SceneObject> objectCollided, Vec2 collisionNormal, Vec2 incomingVelocity,
                               Vec2 contactPoint, Ref<CollisionableObject> collisionableObject);
    virtual void Bounce(Ref<CollisionableObject> objectHit, Vec2 collisionNormal, Vec2 incomingVelocity,
                        Vec2 contactPoint, bool& recalculatePrediction);
    virtual void Paint(PaintColor color);
    /// Only shows and sounds; it is the floor beneath the water that kills.
    virtual void FallsIntoWater();
    virtual void Evaporate(Vec2 contactPoint);
    virtual void Spiked(Ref<SceneObject> objectCollided, Vec2 collisionNormal, Vec2 incomingVelocity,
                        Vec2 contactPoint);
    void Die() { Die(dieParticle); }
    /// The particle may be none. A ball dies only once.
    virtual void Die(const Template& particle);

    /// It converts at its next computed hit, or at its next step in engine flight.
    void SetBallType(BallType newType);
    void ForceSetFutureType(BallType newType) { futureType = newType; }
    const Template& GetFutureBallPrefab(BallType targetType, const Ball& actualBall) const;
    /// Replaces it by a ball of that kind, which carries on its flight. None if it is gone already.
    Ref<Ball> ConvertBall(BallType targetType);
    void CopyBallAttributes(Ref<Ball> ball);
    /// Adds a copy in engine flight, at this ball's speed and its base size.
    void DuplicateBall(Vec2 position, Vec2 velocityDirection);
    /// A ball of another kind only becomes a normal one, and does not call back.
    void TravelToCannon(const Vec3& destination, std::function<void()> callback);

    void DrawGizmos() const;

    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnTriggerEnter(Ref<glint::Collider> other) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    virtual void CollisionAction(const Contact& contact, Ref<CollisionableObject> element);
    void PassInEngineFlight(Ref<glint::Collider> trigger, Ref<CollisionableObject> element);
    void FlyRestOfStep(Vec2 start, Vec2 velocity, float met);
    virtual void OnBounce(Ref<CollisionableObject> objectHit, Vec2 collisionNormal, Vec2 incomingVelocity,
                          Vec2 contactPoint, bool& recalculatePrediction);
    virtual Ref<Ball> InstantiateNewBall();
    /// Its scale before any growth.
    virtual Vec3 BaseScale() const { return Object()->LocalScale(); }
    /// Takes over the growth of the ball that it replaces.
    virtual void SetState(Ref<Ball> /*ball*/) {}

    /// Its lowest point, in front of the board.
    Vec3 Underside() const;

    BallType futureType = BallType::NORMAL;
    PaintColor _paintColor = PaintColor::GREEN;

private:
    /// A step of computed flight as it would go if nothing were in the way.
    struct FreeStep {
        Vec2 currentPoint, nextPoint, incomingVelocity;
    };

    /// A step of a slide at the pace of aiming, which a ball in slow motion takes in many short ones.
    struct Glide {
        Vec2 from;
        StepResult to;
        /// Its share already flown.
        float done = 0;
    };

    /// What a physics pause took from the body.
    struct Frozen {
        Vec2 positionCopy, velocityCopy;
        float gravityCopy = 0;
        float pauseTime = 0;
    };

    void OnGameLost(int score, float remainingGoals);
    void OnPowerUpSelected(PowerUpType) {}
    void OnPausePhysics(bool pause);
    void OnObjectHit(Ref<CollisionableObject> element, Ref<Ball> ball);
    void OnFixedDeltaTimeUpdated(float previousDeltaTime, float newDeltaTime);

    void Fly();
    void SetEngineDriven(bool driven);
    void HandOverToEngine();
    std::vector<Ref<glint::Collider>> BallSensorsAround() const;
    void TellBallSensors();
    void Predict();

    Projectile AsProjectile() const;
    Vec2 FlightPosition() const;
    void PlaceAt(Vec2 position, Vec2 velocity);
    void BeginSegment(const StepResult& from);
    /// Along the arc from `from`, where the ball is after `fraction` of a step that stands for `steps`; the hit's
    /// fraction is of the whole step.
    CastHit CastStep(Vec2 from, float steps = 1, float fraction = 0) const;
    /// What the ball does about what its step along the arc has met first, if anything.
    void MeetOnArc(const FreeStep& free, const CastHit& hit, float clock);
    void LeaveTrigger();
    void CrossTrigger(Ref<glint::Collider> trigger);
    /// `clock` is `_aimedClock` at the start of the step.
    void Strike(const Obstacle& obstacle, const FreeStep& free, float clock);
    /// On along the arc beyond what it has passed unsteered, to what lies beyond in this step.
    void KeepToArc(const Obstacle& passed, const FreeStep& free, float clock);
    /// Tells a sensor that the ball has entered it. The ball goes on through it, unless the sensor has taken it or put
    /// it elsewhere.
    void PassSensor(const Obstacle& sensor, const FreeStep& free, float clock);
    /// In slow motion a slide goes on in whole steps of the pace of aiming, each from where such a step begins, as
    /// on the line. True when it has begun one.
    bool SlideAtThePaceOfAiming(float clock);
    void GlideOn();
    /// A contact in the rest of the step of a bounce is part of that bounce, and is not counted.
    void CountBounce(const Obstacle& obstacle, Vec2 incomingVelocity, bool curvedCollision, bool restOfABounce);
    /// The course after a hit, and where the rest of the step is to be flown from, if it is still to be flown.
    std::pair<StepResult, std::optional<Vec2>> Rebound(const Obstacle& obstacle, const FreeStep& free, Vec2 incoming,
                                                       bool curvedCollision);
    /// None when the ball does not survive the rest of the step.
    std::optional<StepResult> CalculateFinalPositionRecursively(const StepRemainder& rest);
    /// Hands the hit to `BaseCollision`. False when that was the end of this ball.
    bool Survives(const Obstacle& obstacle, Vec2 incomingVelocity);
    std::optional<Vec2> TakeForcedVelocity();
    std::optional<Vec2> TakeForcedPosition();
    void PushBack(const Obstacle& obstacle, Vec2 velocityChange, bool alsoBodies) const;
    void StopIfStalled();
    /// The share of a step at the pace of aiming that this physics step is.
    float AimedSteps() const;
    /// The line forgets the curved element last touched after so many of its points; so does the ball, at any pace.
    bool ChainForgotten() const;
    void DropGemCollider();

    void LandInBox(Ref<SceneObject> bottom);
    void Retire();
    Routine FlyToCannon(Vec3 destination, std::function<void()> callback);

    float startTime = 0;
    bool _gone = false;
    bool _ballInTheBox = false;
    bool _goingHome = false;
    /// The ball that it was converted into.
    Ref<Ball> _successor;
    Frozen _frozen;
    RestCheck _rest;
    /// It has fallen into a hole.
    bool _inWater = false;

    bool fixedVelocity = false, fixedPosition = false;
    /// An element has set its velocity in engine flight.
    bool _steered = false;
    /// Unsteered passes in this step, each looking further along the arc.
    int _passesInStep = 0;
    bool fixedBallType = false, fixedBallTypeWithoutPhysics = false;

    Slide _slide;
    /// Counted in steps at the pace of play, so that a slow motion keeps them as long as the line did.
    float lastCurvedCollisionSteps = 0;
    /// Follows a sliding ball, to shove loose gems out of its way.
    Ref<Body> splineGemsCollider;
    Ref<glint::Collider> previousTrigger;
    /// The sensors beside the board that it was in at the end of its last computed step.
    std::vector<Ref<glint::Collider>> _ballSensors;
    bool sameTrigger = false;
    float triggerEnterStep = 0;
    bool cancelSimulationIfStopped = false;
    float stepsStopped = 0;
    /// The pace at which the ball was aimed; a step of 0 stands for the pace of each step, as for a ball never fired.
    float _aimedScale = 1, _aimedStep = 0;
    /// Steps at the pace of aiming since it was fired, and the count at which the step of its last bounce ended at that
    /// pace: what it meets before then it meets in the rest of that step, as at the pace of aiming.
    float _aimedClock = 0, _bounceStepEnd = 0;
    /// The physics steps that the step under way stands for: more than one for a step of a slide in slow motion.
    float _slideSteps = 1;
    std::optional<Glide> _glide;
    /// The engine must not report again the last computed hit.
    bool skipCollision = false;
    Ref<SceneObject> skipIfCollidedWith;

    std::vector<Ref<CollisionableObject>> _checkIfClosePrediction;
    int _predictionPoints = 0;
    float _predictionTimeStep = 0;
};

}  // namespace glint
