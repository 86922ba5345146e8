// Bouncing, sliding, covers and snapshots. The picture is in collisionable_look.cpp, and the watch for approaching
// balls in collisionable_areas.cpp.
#include "elements/base/collisionable_object.h"

#include "elements/board.h"
#include "elements/covers/cover.h"
#include "elements/effects/hit_pop.h"
#include "elements/undo/caretaker.h"
#include "engine/host/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/curves/spline_utils.h"

namespace glint {
namespace {

/// A contact is on the hollow face of a brick, not on its end or back, within this many degrees.
constexpr float HOLLOW_FACE_TOLERANCE = 8;
/// A slide begins between these angles to the normal.
constexpr float LEAST_GLANCE = 60, MOST_GLANCE = 120;
constexpr float RIGID_WELD_FREQUENCY = 1000000;
constexpr Vec3 BENT_COVER_OFFSET{0.002f, 0.013f, 0};

bool HasSections(Ref<Spline> spline) { return spline && !spline->bezierCurves.empty(); }

}  // namespace

void CollisionableObject::Describe(TypeBuilder<CollisionableObject>& type) {
    type.Field("category", &CollisionableObject::category)
        .Field("isGoal", &CollisionableObject::isGoal)
        .Field("cover", &CollisionableObject::cover)
        .Field("coverGravity", &CollisionableObject::coverGravity)
        .Field("canBeCovered", &CollisionableObject::canBeCovered)
        .Field("snowCoverPrefab", &CollisionableObject::snowCoverPrefab)
        .Field("respawnSprite", &CollisionableObject::respawnSprite)
        .Field("renderer", &CollisionableObject::_renderer)
        .Field("curve", &CollisionableObject::curve)
        .Field("curved", &CollisionableObject::curved)
        .Field("index", &CollisionableObject::index)
        .Field("bigAreaRadius", &CollisionableObject::bigAreaRadius)
        .Field("smallAreaRadius", &CollisionableObject::smallAreaRadius)
        .Field("smallAreaOffset", &CollisionableObject::smallAreaOffset);
}

void CollisionableObject::OnStart() {
    Originator::OnStart();
    InitializeRenderers();
}

int CollisionableObject::GetScore(int rebounds) const { return Board::DefaultScore(*this, rebounds); }

// The order is cover, steering, then hit. A cover that returns a velocity ends the contact, so the
// element is neither popped nor hit; one that returns none lets the element act as if bare.
void CollisionableObject::Bounce(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity, Vec2 contactPoint,
                                 bool& recalculatePrediction) {
    recalculatePrediction = true;
    if (IsCovered()) {
        if (const auto velocity = cover->Bounce(ball, collisionNormal, incomingVelocity, contactPoint)) {
            return ball->SetVelocity(*velocity);
        }
    }
    // A ball marked as already collided is not steered again, yet the contact still goes on to the
    // hit below.
    if (!ball->alreadyCollided) {
        const auto velocity = BounceVelocityModifier(ball, collisionNormal, incomingVelocity, contactPoint,
                                                     ball->previousCurvedObject, recalculatePrediction);
        if (velocity) ball->SetVelocity(*velocity);
        const auto position = BouncePositionModifier(ball, collisionNormal, incomingVelocity, contactPoint);
        if (position) ball->SetPosition(*position, BounceDelay());
    }
    // A ball whose previous curved object is this one is still sliding along it, so its repeated
    // contacts steer it without counting as further hits.
    if (ball->previousCurvedObject == this) return;
    if (const Ref<HitPop> pop = Get<HitPop>()) pop->Play(_renderer);
    Hit(ball, contactPoint, incomingVelocity, 0);
}

std::optional<Vec2> CollisionableObject::BounceVelocityModifier(Ref<Ball> ball, Vec2 collisionNormal,
                                                                Vec2 incomingVelocity, Vec2 contactPoint,
                                                                Ref<CollisionableObject> previousCurvedObject,
                                                                bool& recalculatePrediction) {
    // The hollow side is tried first, since a slide must win over the joint's plain bounce. Once a
    // hollow normal is found, the answer of `CurvedCollision` is final, even when it is none.
    if (const auto hollow = HollowNormalAt(contactPoint, collisionNormal, incomingVelocity)) {
        return CurvedCollision(ball, *hollow, incomingVelocity, previousCurvedObject, recalculatePrediction);
    }
    recalculatePrediction = true;
    if (!joint) return std::nullopt;
    // The pivot gives way, but the ball must leave as its aim line showed.
    return PhysicsSimulation::CalculateBounceVelocity(collisionNormal, incomingVelocity, Get<Collider>()->material);
}

std::optional<Vec2> CollisionableObject::BouncePositionModifier(Ref<Ball>, Vec2, Vec2, Vec2) { return std::nullopt; }

// Finds the curve's own normal at the contact, or none if the ball cannot slide there. That needs
// an unbroken curve, a slot with a bezier and a ball faster than the threshold; a speed of exactly
// 2 is still too slow.
std::optional<Vec2> CollisionableObject::HollowNormalAt(Vec2 contactPoint, Vec2 collisionNormal,
                                                        Vec2 incomingVelocity) {
    if (!curve || curve->hasGap || glm::length(incomingVelocity) <= SLIDE_SPEED_THRESHOLD) return std::nullopt;
    const SplinePoint* slot = PiecePoint();
    if (!slot || !slot->bezier) return std::nullopt;

    const IntersectionData crossing = SplineUtils::IntersectionWithLine(*slot->bezier, contactPoint, collisionNormal);
    // Written as a negated range so that a parameter that is not a number is turned away too, as
    // every comparison with it is false.
    if (!(crossing.parameter >= 0 && crossing.parameter <= 1)) return std::nullopt;
    const Vec2 normal = crossing.curve->GetConcaveNormalAt(crossing.parameter);
    // A straight stretch has no hollow side, and no direction in which a slide could go on.
    if (normal == Vec2(0) || AngleBetween(collisionNormal, normal) >= HOLLOW_FACE_TOLERANCE) return std::nullopt;
    return normal;
}

std::optional<Vec2> CollisionableObject::CurvedCollision(Ref<Ball> ball, Vec2 normal, Vec2 incomingVelocity,
                                                         Ref<CollisionableObject> previousCurvedObject,
                                                         bool& recalculatePrediction) {
    const Ref<CollisionableObject> last = previousCurvedObject;
    // The slide goes on if the ball was last on this piece or on a direct neighbour. Both
    // directions are asked, because a ball may travel the chain either way.
    const bool goesOn = last && (last == this || last->Previous() == this || last->Next() == this);
    recalculatePrediction = !goesOn;
    const float glance = AngleBetween(normal, incomingVelocity);
    // At 90 degrees to the normal the ball runs along the surface. A new slide may differ from
    // that by 30 degrees at most, so 110 starts one and 150 is left to the ordinary bounce. A
    // slide that goes on skips this test, or it could break off at a joint between pieces.
    if (!goesOn && (glance < LEAST_GLANCE || glance > MOST_GLANCE)) return std::nullopt;

    // Picks the tangent that keeps the ball's direction of travel. For normal (0, 1) and velocity
    // (3, -1) the tangent is (-1, 0) and the cross product -3, whose sign turns it into (1, 0),
    // onward to the right.
    const Vec2 along = Normalized(Vec2(-normal.y, normal.x) * Sign(Cross(normal, incomingVelocity)));
    // Friction is paid once, on entry: 0.4 gives the root of 0.04, a loss of 0.2, so a speed of 10
    // becomes 8. Charging it again on each piece would brake the ball according to how many pieces
    // the curve has.
    const float loss = goesOn ? 0 : std::sqrt(Get<Collider>()->Surface().friction * 0.1f);
    const Vec2 velocity = along * glm::length(incomingVelocity) * (1 - loss);
    // Without a ball, or with a simulated one that has bounced before, only the velocity is
    // returned. Other balls enter computed flight, which has the last word on the velocity.
    if (ball && !(ball->simulated && ball->simulatedBounces > 0)) return ball->EnterComputedFlight(velocity);
    return velocity;
}

// Threads the element on the curve and claims the nearest slot. A null curve or one without bezier
// sections leaves `curved` false, so `Index` gives none whatever number `index` still holds.
void CollisionableObject::SetCurve(Ref<Spline> spline) {
    curve = spline;
    curved = HasSections(spline);
    if (curved) SetIndex(spline);
}

std::optional<int> CollisionableObject::Index() {
    // Covers a curve that was assigned directly, as a described field is, without `SetCurve`. The
    // work is done once, as `curved` is true afterwards.
    if (!curved && HasSections(curve)) SetCurve(curve);
    return curved ? std::optional(index) : std::nullopt;
}

void CollisionableObject::SetIndex(std::optional<int> slot) {
    if (!slot) return;
    index = *slot;
    if (SplinePoint* point = PiecePoint()) point->piece = this;
}

void CollisionableObject::SetIndex(Ref<Spline> spline) {
    index = SplineUtils::GetIndexFromPosition(spline, Object()->Position2D());
    if (spline && index < std::ssize(spline->piecePoints)) spline->piecePoints[index].piece = this;
}

SplinePoint* CollisionableObject::PiecePoint() {
    // `Index` must be called before `index` is read, because it may be what sets it; the order of
    // the conditions ensures that. The pointer leads into the curve's own list, so do not keep it
    // across a change to that list.
    const bool placed = curve && Index() && index >= 0 && index < std::ssize(curve->piecePoints);
    return placed ? &curve->piecePoints[index] : nullptr;
}

Ref<CollisionableObject> CollisionableObject::Previous() {
    const SplinePoint* slot = PiecePoint();
    // A gap anywhere in the curve, or an end of the chain, gives null, and so does a neighbouring
    // slot that no piece has claimed.
    return slot && !curve->hasGap && slot->Previous() ? slot->Previous()->piece : nullptr;
}

Ref<CollisionableObject> CollisionableObject::Next() {
    const SplinePoint* slot = PiecePoint();
    return slot && !curve->hasGap && slot->Next() ? slot->Next()->piece : nullptr;
}

void CollisionableObject::WeldTo(Ref<Body> carrier) {
    Object()->GetOrAdd<Body>();
    for (const Ref<Body>& body : Object()->GetAllInChildren<Body>()) {
        // The bodies must be dynamic for the weld to carry them, and without gravity or drag they
        // add no pull of their own.
        body->kinematic = false;
        body->gravityScale = body->linearDrag = body->angularDrag = 0;
    }
    // The earlier weld goes at once and before the new one is added, so the element is never tied
    // to two carriers.
    DestroyNow(Get<WeldJoint>());
    const Ref<WeldJoint> weld = Object()->Add<WeldJoint>();
    weld->frequency = RIGID_WELD_FREQUENCY;
    weld->connectedBody = carrier;
    joint = weld;
    Object()->SetLayer(carrier->Object()->Layer());
}

bool CollisionableObject::IsCovered() const { return cover && cover->IsActive(); }

void CollisionableObject::Cover(CoverType coverType, bool appearParticles, bool bend) {
    // A broken cover may still be referenced for the sake of undo. It is cleared here, so that a
    // cover found on the next line is one that still stands, and that one is kept.
    if (!IsCovered()) DeleteCover();
    if (cover || coverType != CoverType::SNOW || !canBeCovered) return;
    if (!snowCoverPrefab) {
        const Vec3 place = Object()->LocalPosition();
        return Log::Error("{} ({:.1f}, {:.1f}, {:.1f}) You have not defined a SnowCover prefab to instantiate.",
                          Object()->Name(), place.x, place.y, place.z);
    }

    const Ref<SceneObject> snow = Instantiate(snowCoverPrefab, Object());
    // The half turn is local and adds to the element's own: 180 and 180 make a full turn, which
    // leaves the snow upright.
    if (coverGravity && IsUpsideDown(Object()->Rotation())) snow->SetLocalEuler({0, 0, 180});
    cover = snow->Get<glint::Cover>();
    cover->category = CoverCategory();
    cover->collisionableObject = this;
    if (curve && bend) {
        // `BendCover` sets the drawing order itself, so only the flat branch has to do it here.
        BendCover(cover);
    } else {
        DrawAbove(*snow->Child(0)->Get<Renderer>());
    }
    if (appearParticles) cover->ShowAppearance();
}

void CollisionableObject::BendCover(Ref<glint::Cover> snow) {
    const Ref<SceneObject> picture = snow->Object()->Child(0);
    // With no slot there is no shape to follow, so the picture stays flat and is only drawn above
    // the element.
    if (const SplinePoint* slot = PiecePoint()) {
        picture->SetLocalPosition(BENT_COVER_OFFSET);
        picture->Get<SpriteRenderer>()->sprite = snow->curvedSprite;
        SplineUtils::Bend(picture, *slot);
    }
    DrawAbove(*picture->Get<Renderer>());
}

void CollisionableObject::DeleteCover() {
    if (cover) Destroy(cover->Object());
    // Clearing the reference makes `IsCovered` false at once, whenever the engine gets round to
    // removing the object.
    cover = nullptr;
}

void CollisionableObject::OnSaveToMemento(Ref<Caretaker> caretaker) {
    // Only standing elements are saved, which is why the restore below can switch the element on
    // without asking.
    if (!Object()->IsSelfActive()) return;
    auto& memento = caretaker->AddMemento<CollisionableObjectMemento>(this);
    SaveLook(memento);
    memento.activateEffectCheck = activateEffectCheck;
}

void CollisionableObject::RestoreFromMemento(const Memento& memento) {
    // The cast throws if the memento is of another kind, so a subclass that saves its own type
    // must restore it as well.
    const auto& saved = dynamic_cast<const CollisionableObjectMemento&>(memento);
    RestoreLook(saved);
    activateEffectCheck = saved.activateEffectCheck;
    SetStanding(true);
}

}  // namespace glint
