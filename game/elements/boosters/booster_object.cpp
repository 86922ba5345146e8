/*
 * Runs the one-use booster tiles from impact to effect. The Hit overrides lead to
 * BoosterObject::Hit, which lets a tile act once, notes where the blow fell, calls the subclass's
 * BoosterEffect and then starts the tile's death. The effects are handed on to BoostersManager,
 * and ShowDeathParticles reads the noted blow. Tiles that work without a ball also answer flame
 * drops and triggers. BallModifierObject can turn a ball away before the shared Hit, which leaves
 * the tile unused.
 */
#include "elements/boosters/booster_object.h"

#include "core/bus/messenger.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "elements/events.h"
#include "engine/animation/animator.h"
#include "engine/host/log.h"
#include "engine/math/random.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "play/boosters/bomb.h"
#include "play/boosters/boosters_manager.h"

namespace glint {
namespace {

using enum BallType;

/// The speed at which a rebound shakes the tile in full.
constexpr float HARD_REBOUND_SPEED = 5;

// True when the tile would add nothing: a GROWING_FIRE ball rebounds from both FIRE and GROWING
// tiles. Tiles of kinds other than these three never turn a ball away.
bool Rebounds(BallType ball, BallType tile) {
    if (tile == FIRE) return ball == FIRE || ball == GROWING_FIRE || ball == GUMMY;
    if (tile == GROWING) return ball == GROWING || ball == GROWING_SCORE || ball == GROWING_FIRE || ball == GUMMY;
    return tile == GUMMY && ball == GUMMY;
}

BallType AfterMultiplier(BallType ball) {
    switch (ball) {
        case NORMAL: return SCORE_MULTIPLIER;
        case GROWING: return GROWING_SCORE;
        // These two give up their kind and become NORMAL, while a FIRE ball, for one, falls to the
        // default and stays as it is.
        case DOUBLE_BALL:
        case SHOCKWAVE: return NORMAL;
        default: return ball;
    }
}

}  // namespace

void BoosterObject::Describe(TypeBuilder<BoosterObject>& type) {
    type.Extends<MortalObject>()
        .Field("hitParticles", &BoosterObject::hitParticles)
        .Field("trail", &BoosterObject::trail);
}

void BoosterObject::OnStart() {
    MortalObject::OnStart();
    // Set after the base has started, so that its start cannot overwrite it.
    canBeCovered = false;
}

void BoosterObject::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int) {
    // Marked before the effect runs, so that a blast or a second ball reaching the tile meanwhile
    // cannot set it off again.
    if (std::exchange(_used, true)) return;
    if (WorksWithoutBall()) {
        // There may be no ball to take a side from, so the blow counts as coming from straight
        // above the tile's centre.
        NoteBlow(Object()->Position(), {0, 1});
        BoosterEffect(ball);
        DelayedDeath();
    } else if (ball) {
        // The side is the way from tile to ball: a ball at (1, 3) and a tile at (1, 2) give (0,
        // 1).
        NoteBlow({contactPoint, 0}, ball->Object()->Position2D() - Object()->Position2D());
        BoosterEffect(ball);
        DelayedDeath();
        BounceSoundEffect(contactPoint, incomingVelocity);
    }
}

void BoosterObject::NoteBlow(const Vec3& place, Vec2 fromSide) {
    _hitPosition = place;
    _hitRotation = BoostersManager::CalculateHitRotation({fromSide, 0}, {});
    _hitAngle = BoostersManager::CalculateHitAngle({fromSide, 0}, {});
}

void BoosterObject::OnFlameDrop(std::optional<PaintColor>) {
    if (WorksWithoutBall()) HitWithoutBall();
}

void BoosterObject::OnTriggerEnter(Ref<Collider> other) {
    if (WorksWithoutBall()) MortalObject::OnTriggerEnter(other);
}

void BoosterObject::ShowDeathParticles() {
    if (!deathParticles || !hitParticles) return;
    BoostersManager::ShowDeathParticles(deathParticles, hitParticles, Object()->Position(), _hitPosition, _hitRotation,
                                        _hitAngle);
}

void BoosterObject::RestoreFromMemento(const Memento& memento) {
    MortalObject::RestoreFromMemento(memento);
    // Without this, a tile brought back by undo would ignore its next hit.
    _used = false;
}

void BallDoublerObject::Describe(TypeBuilder<BallDoublerObject>& type) {
    type.Extends<BoosterObject>().Required("exitAngles", &BallDoublerObject::exitAngles);
}
GLINT_COMPONENT(BallDoublerObject);

void BallDoublerObject::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) {
    BoosterObject::Hit(ball, contactPoint, incomingVelocity, hitPower);
    Messenger::Broadcast(events::BoosterHit, Booster::doubleBall);
}

void BallDoublerObject::BoosterEffect(Ref<Ball> ball) {
    // Without angles the ball is not doubled, though the tile is still used up.
    if (exitAngles.empty()) return Log::Error("{} has no exit angles", Address());
    BoostersManager::DoubleBall(ball, Object()->Position2D(), Direction(Random::Gameplay().Pick(exitAngles)));
}

void BallDoublerObject::BounceSoundEffect(Vec2 contactPoint, Vec2) {
    Board::PlaySound(&GameSounds::doubleBallEffect, 1, Board::PanAt(contactPoint.x));
}

void BallModifierObject::Describe(TypeBuilder<BallModifierObject>& type) {
    type.Extends<BoosterObject>().Field("ballType", &BallModifierObject::ballType);
}
GLINT_COMPONENT(BallModifierObject);

void BallModifierObject::OnStart() {
    BoosterObject::OnStart();
    _animator = Get<Animator>();
}

void BallModifierObject::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) {
    // Returns before the base can mark the tile as used.
    if (!ball) return;
    if (Rebounds(ball->type, ballType)) {
        BounceSoundEffect(contactPoint, incomingVelocity);
        if (!_animator) return;
        // Not capped here: a speed of 2.5 gives 0.5, and 10 gives 2.
        _animator->SetFloat("Blend", glm::length(incomingVelocity) / HARD_REBOUND_SPEED);
        return _animator->Play("rebound");
    }
    BoosterObject::Hit(ball, contactPoint, incomingVelocity, hitPower);
    // A GROWING_FIRE tile passes both tests and so broadcasts twice.
    if (ballType == GROWING || ballType == GROWING_FIRE) Messenger::Broadcast(events::BoosterHit, Booster::growingBall);
    if (ballType == FIRE || ballType == GROWING_FIRE) Messenger::Broadcast(events::BoosterHit, Booster::fireBall);
}

void BallModifierObject::BoosterEffect(Ref<Ball> ball) { BoostersManager::ModifyBall(ball, ballType); }

// Kinds without a branch, such as GUMMY, make no sound.
void BallModifierObject::BounceSoundEffect(Vec2 contactPoint, Vec2 incomingVelocity) {
    if (ballType == FIRE) Board::PlaySound(&GameSounds::fireBallEffect);
    if (ballType == GROWING || ballType == GROWING_SCORE) Board::PlaySound(&GameSounds::growingBallEffect);
    if (ballType == GROWING_FIRE) MortalObject::BounceSoundEffect(contactPoint, incomingVelocity);
}

GLINT_COMPONENT(ScoreMultiplierObject);

void ScoreMultiplierObject::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) {
    BoosterObject::Hit(ball, contactPoint, incomingVelocity, hitPower);
    Messenger::Broadcast(events::BoosterHit, Booster::scoreMultBall);
}

void ScoreMultiplierObject::BoosterEffect(Ref<Ball> ball) {
    // Without a ball there is no kind to convert, so NORMAL is passed.
    BoostersManager::ScoreMultiply(Object()->Position(), ball, ball ? AfterMultiplier(ball->type) : NORMAL);
}

void ShockWaveObject::Describe(TypeBuilder<ShockWaveObject>& type) {
    type.Extends<BoosterObject>().Required("bombPrefab", &ShockWaveObject::bombPrefab);
}
GLINT_COMPONENT(ShockWaveObject);

void ShockWaveObject::Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) {
    BoosterObject::Hit(ball, contactPoint, incomingVelocity, hitPower);
    Messenger::Broadcast(events::BoosterHit, Booster::shockWaveBall);
}

void ShockWaveObject::BoosterEffect(Ref<Ball> ball) {
    BoostersManager::Shockwave(ball, bombPrefab, Object()->Position());
}

// Reads the template itself, so no bomb is created for the drawing.
void ShockWaveObject::DrawGizmos() const { bombPrefab.Prototype()->Get<Bomb>()->DrawReach(Object()->Position()); }

}  // namespace glint
