/*
 * Decides whether a contact falls on a cover's open side, answers with the bounce velocity, and
 * breaks a snow cover at the hit. `Bounce` asks `BounceVelocityModifier` first and calls `GetHit`
 * only when that gives a velocity, so predictions share the calculation without its side effects.
 * The `isActive` flag guards the break, and undo sets it again together with the object's own
 * active state.
 */
#include "elements/covers/cover.h"

#include "core/bus/messenger.h"
#include "core/sound/game_sounds.h"
#include "elements/base/collisionable_object.h"
#include "elements/board.h"
#include "elements/effects/contact_effects.h"
#include "elements/events.h"
#include "elements/undo/caretaker.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/curves/spline_utils.h"

namespace glint {
namespace {

constexpr float APPEARANCE_LIFETIME = 5;

}  // namespace

bool IsUpsideDown(const Quat& rotation) {
    const float angle = EulerAngles(rotation).z;
    // Expects degrees from 0 to 360: 180 is upside down, while exactly 90 or 270 is not.
    return angle > 90 && angle < 270;
}

void Cover::Describe(TypeBuilder<Cover>& type) {
    type.Field("category", &Cover::category)
        .Field("collisionableObject", &Cover::collisionableObject)
        .Field("material", &Cover::material)
        .Field("deathParticles", &Cover::deathParticles)
        .Field("appearParticles", &Cover::appearParticles)
        .Field("curvedSprite", &Cover::curvedSprite)
        .Field("rangePoints", &Cover::rangePoints);
}
GLINT_COMPONENT(SnowCover);

bool Cover::IsActive() const { return isActive && Object()->IsActive() && collisionableObject->IsAlive(); }

std::optional<Vec2> Cover::Bounce(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity, Vec2 contactPoint) {
    const std::optional<Vec2> velocity = BounceVelocityModifier(ball, collisionNormal, incomingVelocity, contactPoint);
    if (!velocity) return std::nullopt;
    GetHit(ball, contactPoint);
    // Stamped with the current time under the element, not the cover. A hit may come without a
    // ball, hence the check.
    if (ball) ball->keepCheckingCollisionsWith[collisionableObject] = Time::Now();
    return velocity;
}

std::optional<Vec2> Cover::BounceVelocityModifier(Ref<Ball>, Vec2 collisionNormal, Vec2 incomingVelocity,
                                                  Vec2 contactPoint) const {
    if (!HitInRange(contactPoint)) return std::nullopt;
    return PhysicsSimulation::CalculateBounceVelocity(collisionNormal, incomingVelocity, material);
}

bool Cover::HitInRange(Vec2 contactPoint) const {
    if (const SplinePoint* slot = collisionableObject->PiecePoint()) {
        // The `!=` works as an exclusive or: side 1 is open on an upright cover, and turning the
        // cover over opens the other side.
        return (SplineUtils::GetSide(contactPoint, *slot) == 1) != IsUpsideDown(Object()->LocalRotation());
    }
    // Off a spline, two opposite corners bound an upright box in the cover's own space, edges
    // excluded. With the default corners, local (0, 0.1) is inside and (0, 0) is below it.
    const Vec3 local = Object()->ToLocal({contactPoint, 0});
    const Vec2 topLeft = rangePoints[0], bottomRight = rangePoints[2];
    return local.x > topLeft.x && local.x < bottomRight.x && local.y > bottomRight.y && local.y < topLeft.y;
}

void Cover::ShowAppearance() const {
    if (!appearParticles) return;
    const Ref<SceneObject> element = collisionableObject->Object();
    Destroy(Instantiate(appearParticles, element->Position(), Object()->Rotation(), element), APPEARANCE_LIFETIME);
}

int SnowCover::GetScore(int) const { return static_cast<int>(Board::ScoringValue(category, "coverPoints")); }

void SnowCover::GetHit(Ref<Ball> ball, Vec2 contactPoint) {
    // The flag drops before anything else, so a second contact cannot score or announce the same
    // cover again.
    if (!std::exchange(isActive, false)) return;
    if (ball) {
        ShowBallSparks(*ball, contactPoint);
        Board::Spawn(deathParticles, {contactPoint, 0}, Object()->Rotation());
    }
    Board::PlayRandomSound(&GameSounds::snowCovers);
    // Hidden before the broadcasts, so listeners already see it gone. They must accept a null
    // ball.
    Object()->SetActive(false);
    Messenger::Broadcast(events::SnowCoverDestroyed, Object()->Parent(), ball);
    Messenger::Broadcast(events::Scored, this, ball);
}

void SnowCover::OnSaveToMemento(Ref<Caretaker> caretaker) {
    // A broken cover records nothing, which is why restoring can ignore the memento's contents and
    // simply make the cover whole.
    if (Object()->IsSelfActive()) caretaker->AddMemento(this);
}

void SnowCover::RestoreFromMemento(const Memento&) {
    Object()->SetActive(true);
    isActive = true;
}

}  // namespace glint
