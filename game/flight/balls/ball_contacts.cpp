// What a ball does about the things that it touches, and the ways it dies.
#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "elements/base/collisionable_object.h"
#include "elements/board.h"
#include "engine/physics/body.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "flight/balls/fireball.h"
#include "flight/events.h"
#include "flight/shot/cast_masks.h"
#include "flight/shot/element_kinds.h"
#include "play/controller/game_controller.h"
#include "play/finale/final_bounce_effect.h"
#include "tutorials/visuals/self_destroy.h"

namespace glint {
namespace {

constexpr float WATER_HEIGHT = 4.85f;
/// How many triggers the rest of an engine step after a passage goes on through.
constexpr int MOST_PASSES_IN_A_REST = 3;
constexpr float EFFECT_DEPTH = -10;
constexpr float TRAIL_LINGER_SECONDS = 2;
/// In the box bottom's own space.
constexpr float BOX_EFFECT_X = 1.125f, BOX_EFFECT_Z = -0.7f;

}  // namespace

void Ball::OnContactEnter(const Contact& contact) {
    if (!onScene || (skipCollision && contact.otherObject == skipIfCollidedWith)) return;
    CollisionAction(contact, contact.otherObject->Get<CollisionableObject>());
}

void Ball::OnContactStay(const Contact& contact) {
    const Ref<CollisionableObject> element = onScene ? contact.otherObject->Get<CollisionableObject>() : nullptr;
    if (!element) return;
    const auto lastHit = keepCheckingCollisionsWith.find(element);
    if (lastHit != keepCheckingCollisionsWith.end() && Time::Now() - lastHit->second >= collisionStayTimer) {
        CollisionAction(contact, element);
    } else {
        _rest.Touch(contact.otherObject);
    }
}

void Ball::OnContactExit(const Contact& contact) {
    keepCheckingCollisionsWith.erase(contact.otherObject->Get<CollisionableObject>());
}

void Ball::CollisionAction(const Contact& contact, Ref<CollisionableObject> element) {
    if (element) keepCheckingCollisionsWith[element] = Time::Now();
    skipIfCollidedWith = contact.otherObject;
    BaseCollision(contact.otherObject, contact.normal, lastVelocity, contact.point, element);
}

void Ball::OnTriggerEnter(Ref<glint::Collider> other) {
    // A ball whose play is over passes everything unheard. So the water takes a ball once, though it leaps back off the
    // inside of a rim and falls in again.
    if (HasEnded()) return;
    const Ref<SceneObject> object = other->Object();
    if (object->Tag() == "Hole") {
        _inWater = true;
        // It sinks as a body: the path that it was to follow ends here, as the aim line does.
        if (simulated) simulatedBounces = 0;
        Messenger::Broadcast(events::BallInTheHole, ElementKinds::HoleOn(*object), this);
        if (!_gone) FallsIntoWater();
    } else if (const Ref<CollisionableObject> element = object->Get<CollisionableObject>();
               object->Tag() == "CollisionableObject" && ElementKinds::IsPassage(element)) {
        if (simulated) return BaseCollision(object, {0, 1}, lastVelocity, {}, element);
        PassInEngineFlight(other, element);
    } else if (simulated) {
        // Its collider is off, so the engine tells the sensor nothing, as it tells the ball nothing.
        Notify<ContactListener>(*object, [&](ContactListener& listener) { listener.OnTriggerEnter(Collider()); });
    }
}

// The engine tells of a trigger after the step in which the ball entered it. The element steers the ball as it was at
// the moment that it met the trigger, as in computed flight, and the ball goes on along its new path for the rest of
// the step: from where it met the trigger, or from where the element put it. Left at the step's end on its old path,
// it would leave with more energy than the element gave it, or less.
void Ball::PassInEngineFlight(Ref<glint::Collider> trigger, Ref<CollisionableObject> element) {
    const Vec2 atStart = lastVelocity, atEnd = RigidBody()->velocity, from = lastPosition;
    // One that touched nothing in the last step and has met nothing before the trigger in this one flew freely into
    // it, as the engine moves a body: what the engine stopped it on later in the step, along a way that it no longer
    // goes, is no part of how it came in.
    const bool flewFreely = !alreadyCollided && _rest.Contacts().empty();
    const Vec2 gained = Physics::Gravity() * RigidBody()->gravityScale * Time::Delta();
    const Vec2 place = Object()->Position2D(), path = flewFreely ? (atStart + gained) * Time::Delta() : place - from;
    const CastHit entry =
        Physics::CircleCast(from, radius, path, glm::length(path), LayerMask().With(trigger->Object()->Layer()));
    const bool found = entry.collider == trigger;
    const float met = found ? entry.fraction : 1;
    const Vec2 incoming = flewFreely ? atStart + gained * met : Lerp(atStart, atEnd, met);
    _steered = false;
    BaseCollision(trigger->Object(), {0, 1}, incoming, {}, element);
    // One that the element hides comes out later at the velocity that it was given.
    if (HasEnded() || !Object()->IsActive()) return;
    const Vec2 now = Object()->Position2D(), velocity = RigidBody()->velocity;
    const bool moved = now != place;
    if (moved || (_steered && velocity != incoming)) {
        FlyRestOfStep(moved || !found ? now : entry.centroid, velocity, met);
    } else if (_steered) {
        // Nothing steered it, and it keeps the engine's step.
        SetVelocity(atEnd);
    }
}

// From `start` at `velocity`, for what is left of the engine's step after `met` of it, as any motion goes: up to
// anything solid that it meets, which the engine takes up in the next step, and through the triggers on the way, in
// turn. A passage there steers the ball or puts it elsewhere as it meets it, and the ball goes on from there.
void Ball::FlyRestOfStep(Vec2 start, Vec2 velocity, float met) {
    const Vec2 gravity = Physics::Gravity() * RigidBody()->gravityScale;
    std::vector<std::pair<Ref<CollisionableObject>, Ref<glint::Collider>>> passed;
    for (int pass = 0;; ++pass) {
        const float rest = (1 - met) * Time::Delta();
        const Vec2 way = velocity * rest + gravity * (rest * rest / 2);
        const CastHit hit = pass > MOST_PASSES_IN_A_REST
                                ? CastHit()
                                : Physics::CircleCast(start, radius, way, glm::length(way), CastMasks::Flight(),
                                                      Physics::TriggersAtStart::Passed);
        const float share = hit ? hit.fraction : 1;
        const Vec2 place = start + way * share, reached = velocity + gravity * (rest * share);
        Object()->SetPosition({place, 0});
        SetVelocity(reached);
        if (!hit || !hit.collider->IsTrigger()) break;

        met += (1 - met) * share;
        start = place;
        velocity = reached;
        const Ref<SceneObject> object = hit.collider->Object();
        const Ref<CollisionableObject> element = object->Get<CollisionableObject>();
        if (object->Tag() == "Hole") {
            OnTriggerEnter(hit.collider);
        } else if (object->Tag() == "CollisionableObject" && ElementKinds::IsPassage(element) && !HasEnded()) {
            _steered = false;
            alreadyCollided = false;
            BaseCollision(object, {0, 1}, reached, {}, element);
            if (HasEnded() || !Object()->IsActive()) return;
            passed.emplace_back(element, hit.collider);
            start = Object()->Position2D();
            if (_steered) velocity = RigidBody()->velocity;
        }
    }
    // The engine tells of leaving only what it has seen the ball in.
    const Vec2 end = Object()->Position2D();
    for (const auto& [element, trigger] : passed) {
        const std::vector<Ref<glint::Collider>> inside =
            Physics::OverlapCircle(end, radius, LayerMask().With(trigger->Object()->Layer()));
        if (std::ranges::find(inside, trigger) == inside.end()) ElementKinds::LeavePassThrough(element, Collider());
    }
}

void Ball::BaseCollision(Ref<SceneObject> objectCollided, Vec2 collisionNormal, Vec2 incomingVelocity,
                         Vec2 contactPoint, Ref<CollisionableObject> collisionableObject) {
    const std::string& tag = objectCollided->Tag();
    // A ball whose play is over touches nothing that counts, even later in the step in which it ended; one in the
    // water only waits for the floor to take it away.
    if (HasEnded()) {
        if (_inWater && !_gone && tag == "Floor") Die(Template());
        return;
    }
    bool recalculate = true;
    if (tag == "Floor") {
        Die(Template());
    } else if (tag == "Spike") {
        Spiked(objectCollided, collisionNormal, incomingVelocity, contactPoint);
    } else if (tag == "CollisionableObject") {
        Bounce(collisionableObject, collisionNormal, incomingVelocity, contactPoint, recalculate);
    } else if (tag == "TorchWood" && dynamic_cast<Fireball*>(this)) {
        const Ref<CollisionableObject> torch = objectCollided->Parent()->Get<CollisionableObject>();
        Bounce(torch, collisionNormal, incomingVelocity, contactPoint, recalculate);
    } else if (tag == "Box") {
        if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlayFlurriksBoxImpactSound();
    } else if (tag == "BoxBottom") {
        LandInBox(objectCollided);
    }
    if (HasEnded()) return;

    _rest.Touch(objectCollided);
    alreadyCollided = true;
    if (onScene) cancelSimulationIfStopped = true;
    if (!recalculate) return;
    prediction.clear();
    const Ref<GameController> controller = GameController::instance;
    if (controller && controller->finalBounceEffect) controller->finalBounceEffect->RecalculatePrediction(this);
}

void Ball::LandInBox(Ref<SceneObject> bottom) {
    if (std::exchange(_ballInTheBox, true)) return;
    Messenger::Broadcast(events::BallInTheBox, this);
    Board::PlaySound(&GameSounds::flurriksBoxIn);
    if (!ballInBoxParticle) return;
    const float height = bottom->ToLocal(Object()->Position()).y;
    Instantiate(ballInBoxParticle, bottom)->SetLocalPosition({BOX_EFFECT_X, height, BOX_EFFECT_Z});
}

void Ball::Bounce(Ref<CollisionableObject> objectHit, Vec2 collisionNormal, Vec2 incomingVelocity, Vec2 contactPoint,
                  bool& recalculatePrediction) {
    recalculatePrediction = true;
    if (objectHit) OnBounce(objectHit, collisionNormal, incomingVelocity, contactPoint, recalculatePrediction);
    if (ElementKinds::PutsOutBalls(objectHit)) Evaporate(contactPoint);
    previousCurvedObject = objectHit && objectHit->curve ? objectHit : nullptr;
}

void Ball::OnBounce(Ref<CollisionableObject> objectHit, Vec2 collisionNormal, Vec2 incomingVelocity, Vec2 contactPoint,
                    bool& recalculatePrediction) {
    objectHit->Bounce(this, collisionNormal, incomingVelocity, contactPoint, recalculatePrediction);
}

void Ball::SetVelocity(Vec2 newVelocity) {
    lastVelocity = newVelocity;
    if (simulated) {
        fixedVelocity = true;
    } else {
        RigidBody()->velocity = newVelocity;
        _steered = true;
    }
}

void Ball::SetPosition(Vec2 newPosition, float delay) {
    CancelAllScheduled();
    if (simulated || delay > 0) lastPosition = newPosition;
    if (simulated) {
        fixedPosition = true;
    } else {
        Object()->SetPosition({newPosition, 0});
    }
    if (delay <= 0) return;
    Object()->SetActive(false);
    Schedule("SetPositionDelayed", delay);
}

void Ball::SetPositionDelayed() {
    Object()->SetPosition({lastPosition, 0});
    Object()->SetActive(true);
    RigidBody()->velocity = lastVelocity;
}

void Ball::Paint(PaintColor color) {
    const bool keepsEffect =
        type == BallType::FIRE || type == BallType::GROWING_FIRE || type == BallType::SCORE_MULTIPLIER;
    const Ref<ParticleSystem> effect = painted || keepsEffect ? nullptr : Object()->GetInChildren<ParticleSystem>();
    if (effect) {
        effect->Stop();
        effect->SetEnabled(false);
    }
    _paintColor = color;
    painted = true;
    if (!paintedSprite) return;

    const Color tint = ElementKinds::TintOf(color);
    Renderer()->SetEnabled(false);
    paintedSprite->color = tint;
    paintedSprite->Object()->SetActive(true);
    for (const Ref<ParticleSystem>& drips : paintedSprite->Object()->GetAllInChildren<ParticleSystem>()) {
        drips->block.SetColor("_Color", tint);
    }
}

Vec3 Ball::Underside() const {
    return Object()->Position() + Vec3(0, -Collider()->WorldBounds().Extents().y, EFFECT_DEPTH);
}

void Ball::FallsIntoWater() {
    const float x = Object()->Position().x;
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlayFallIntoWaterSound(Board::PanAt(x));
    if (splashParticle) Instantiate(splashParticle, {x, WATER_HEIGHT, 0});
}

void Ball::Evaporate(Vec2) { Die(evaporateParticle); }

void Ball::Spiked(Ref<SceneObject>, Vec2, Vec2, Vec2 contactPoint) {
    Board::PlaySound(&GameSounds::spiked, 1, Board::PanAt(contactPoint.x));
    Die();
}

void Ball::Die(const Template& particle) {
    if (std::exchange(_gone, true)) return;
    if (particle) Instantiate(particle, Underside());
    if (trail) {
        trail->SetParent(Object()->Parent());
        if (const Ref<ParticleSystem> glow = trail->Get<ParticleSystem>()) glow->SetEnabled(false);
        trail->Add<SelfDestroy>()->timeToDie = TRAIL_LINGER_SECONDS;
    }
    Retire();
    Messenger::Broadcast(events::BallDied, this, true);
}

void Ball::Retire() {
    CancelAllScheduled();
    DropGemCollider();
    Object()->SetActive(false);
    Destroy(Object());
}

}  // namespace glint
