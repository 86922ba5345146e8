/*
 * Settles what becomes of a ball's booster when the ball hits something. BaseCollision lets Ball
 * handle the hit first; if the ball is still active and the object spends boosters, ApplyBooster
 * then converts the ball, doubles it or sets off a shockwave, and ShowHit adds the particles. The
 * _used flag shuts out later hits for every type but DOUBLE_BALL, and for that type it also
 * decides how InstantiateNewBall makes a copy.
 */
#include "flight/balls/booster_ball.h"

#include "elements/boosters/booster_object.h"
#include "engine/scene/type_builder.h"
#include "flight/shot/element_kinds.h"
#include "play/boosters/boosters_manager.h"

namespace glint {
namespace {

using enum BallType;

/// Walls, and the elements that only steer a ball, leave it its booster.
bool SpendsBooster(const SceneObject& object) {
    if (object.Layer() == Layers::Named("Scenario") || object.Get<BoosterBall>()) return false;
    const Ref<CollisionableObject> element = object.Get<CollisionableObject>();
    return !ElementKinds::IsBouncer(element) && !ElementKinds::IsPortal(element) &&
           !ElementKinds::IsPassThrough(element);
}

}  // namespace

void BoosterBall::Describe(TypeBuilder<BoosterBall>& type) {
    type.Extends<Ball>()
        .Required("deathParticles", &BoosterBall::deathParticles)
        .Required("hitParticles", &BoosterBall::hitParticles)
        .Field("bombPrefab", &BoosterBall::bombPrefab);
}
GLINT_COMPONENT(BoosterBall);

void BoosterBall::Paint(PaintColor color) {
    _paintColor = color;
    painted = true;
}

void BoosterBall::BaseCollision(Ref<SceneObject> objectCollided, Vec2 collisionNormal, Vec2 incomingVelocity,
                                Vec2 contactPoint, Ref<CollisionableObject> collisionableObject) {
    // ApplyBooster returns early on a doubler, so a FIRE or GROWING ball that meets one gets its
    // SetBallType call here, ahead of the base collision.
    if (objectCollided->Get<BallDoublerObject>() && (type == FIRE || type == GROWING)) SetBallType(type);
    Ball::BaseCollision(objectCollided, collisionNormal, incomingVelocity, contactPoint, collisionableObject);
    // The active check follows the base call, so a ball that went inactive during it spends
    // nothing and shows no hit.
    if (!Object()->IsActive() || (_used && type != DOUBLE_BALL) || !SpendsBooster(*objectCollided)) return;
    ApplyBooster(*objectCollided, incomingVelocity);
    ShowHit(contactPoint);
}

// A booster tile has had its own say by now, and the ball's booster gives way to it or combines with it.
void BoosterBall::ApplyBooster(const SceneObject& objectHit, Vec2 incomingVelocity) {
    const Vec3 position = Object()->Position();
    const Ref<BallModifierObject> modifier = objectHit.Get<BallModifierObject>();
    if (type == SCORE_MULTIPLIER) BoostersManager::ScoreMultiply(position, this, type);
    if (type == NORMAL || type == GROWING_FIRE || type == GROWING_SCORE) return SetBallType(NORMAL);
    if (objectHit.Get<BallDoublerObject>()) return;

    if (type == SCORE_MULTIPLIER) {
        const BallType offered = modifier ? modifier->ballType : NORMAL;
        // A GROWING tile turns the multiplier into GROWING_SCORE and a FIRE tile replaces it with
        // FIRE; any other tile, or none, keeps SCORE_MULTIPLIER.
        BoostersManager::ModifyBall(this, offered == GROWING ? GROWING_SCORE : offered == FIRE ? FIRE : type);
    } else if (type == DOUBLE_BALL) {
        // This must be set before DoubleBall, because InstantiateNewBall hands an unused
        // DOUBLE_BALL to the base version instead of choosing a prefab.
        _used = true;
        if (!modifier) SetBallType(NORMAL);
        BoostersManager::DoubleBall(this, position, -Normalized(incomingVelocity));
    } else if (type == SHOCKWAVE) {
        if (!modifier) SetBallType(NORMAL);
        if (!objectHit.Get<ShockWaveObject>()) BoostersManager::Shockwave(this, bombPrefab, position);
    } else if (!modifier) {
        // A modifier tile skips this branch, so the ball's own kind is not applied over the
        // tile's.
        const bool scores = type == GROWING && objectHit.Get<ScoreMultiplierObject>();
        BoostersManager::ModifyBall(this, scores ? GROWING_SCORE : type);
    }
}

void BoosterBall::ShowHit(Vec2 contactPoint) const {
    const Vec3 position = Object()->Position(), contact(contactPoint, 0);
    BoostersManager::ShowDeathParticles(deathParticles, hitParticles, position, contact,
                                        BoostersManager::CalculateHitRotation(position, contact),
                                        BoostersManager::CalculateHitAngle(position, contact) + 180);
}

// The copy is made as the ordinary ball that this one is about to become.
Ref<Ball> BoosterBall::InstantiateNewBall() {
    if (type != FIRE && type != GROWING && !(type == DOUBLE_BALL && _used)) return Ball::InstantiateNewBall();
    // FIRE is tested before GROWING, and futureType counts as much as type: a used DOUBLE_BALL
    // whose futureType is GROWING is copied from growingBallPrefab, and one with neither kind from
    // normalBallPrefab.
    const auto isOrBecomes = [this](BallType kind) { return type == kind || futureType == kind; };
    const Template& prefab = isOrBecomes(FIRE)      ? fireBallPrefab
                             : isOrBecomes(GROWING) ? growingBallPrefab
                                                    : normalBallPrefab;
    const Ref<Ball> copy = Instantiate(prefab, Object()->Position(), Object()->Rotation())->Get<Ball>();
    copy->CopyBallAttributes(this);
    return copy;
}

}  // namespace glint
