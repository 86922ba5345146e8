/*
 * A portal answers the ball's contact with two modifiers: the velocity stays as it was, and the
 * position becomes that of a destination drawn by weight. One map, shared by the portals of a
 * world, notes where each ball is to come out. While that entry stands, the exit portal declines
 * to move the ball, which would otherwise be sent on the moment it arrived. The entry goes when
 * the ball leaves the exit's trigger, or when `LetGoOnceOut` finds it outside.
 */
#include "elements/gadgets/portal_object.h"

#include "core/helpers/extension_methods.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "engine/host/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "flight/balls/ball.h"

namespace glint {

namespace {

struct Transit {
    std::map<Ref<Ball>, Ref<PortalObject>> exits;
};

}  // namespace

void PortalObject::Describe(TypeBuilder<PortalObject>& type) {
    type.Extends<UnbreakableObject>()
        .Field("destinationPortal", &PortalObject::destinationPortal)
        .Field("_portalKeys", &PortalObject::_portalKeys)
        .Field("_portalValues", &PortalObject::_portalValues);
}

std::map<Ref<Ball>, Ref<PortalObject>>& PortalObject::_travellingBalls() { return World::Service<Transit>().exits; }

// The list wins over `destinationPortal`, which counts only when the list is empty. Weights are
// then matched to the list by length: three destinations with the single weight 2 get 2, 1, 1, and
// surplus weights are dropped.
void PortalObject::OnCreate() {
    if (_portalKeys.empty() && destinationPortal) {
        _portalKeys = {destinationPortal};
        _portalValues = {1};
    }
    _portalValues.resize(_portalKeys.size(), 1);
}

void PortalObject::OnStart() {
    UnbreakableObject::OnStart();
    if (Object()->ChildCount() > 0) Object()->Child(0)->SetActive(true);
    // The map is shared, so each portal that starts clears the entries of all of them.
    _travellingBalls().clear();
}

std::optional<Vec2> PortalObject::BounceVelocityModifier(Ref<Ball>, Vec2, Vec2 incomingVelocity, Vec2,
                                                         Ref<CollisionableObject>, bool& recalculatePrediction) {
    // Set on every call, even if the position modifier then leaves the ball where it is.
    recalculatePrediction = true;
    return incomingVelocity;
}

std::optional<Vec2> PortalObject::BouncePositionModifier(Ref<Ball> ball, Vec2, Vec2, Vec2) {
    const Ref<Body> destination = PickDestination();
    if (!destination) {
        Log::Error("Null destination portal!");
        return std::nullopt;
    }
    if (IsExitOf(ball)) return std::nullopt;
    // A call without a ball still learns the destination but leaves no entry behind.
    if (ball) _travellingBalls()[ball] = destination->Get<PortalObject>();
    return destination->Position();
}

Ref<Body> PortalObject::PickDestination() const {
    return ExtensionMethods::RandomWeighted(_portalKeys, [this](const Ref<Body>& key) {
        // A weight is found by its key's index. The search stops at the first match, so a
        // destination listed twice has its first weight both times.
        return _portalValues[std::ranges::find(_portalKeys, key) - _portalKeys.begin()];
    });
}

bool PortalObject::IsExitOf(Ref<Ball> ball) const {
    const auto transit = _travellingBalls().find(ball);
    return transit != _travellingBalls().end() && transit->second == this;
}

void PortalObject::OnTriggerEnter(Ref<Collider>) {
    if (!_portalKeys.empty()) Board::PlaySound(&GameSounds::portalEnteredSound);
}

void PortalObject::OnTriggerExit(Ref<Collider> other) {
    // Leaving the portal of entry must not end the transit, so the entry is erased only by the
    // portal it names.
    if (const Ref<Ball> ball = other->Get<Ball>(); IsExitOf(ball)) _travellingBalls().erase(ball);
}

void PortalObject::LetGoOnceOut(Ref<Ball> ball) {
    auto& balls = _travellingBalls();
    const auto transit = balls.find(ball);
    if (transit == balls.end()) return;
    const Ref<PortalObject> exit = transit->second;
    // A destination body need not carry a portal. Its entry is then empty, has no trigger to wait
    // for, and is dropped at once.
    if (exit) {
        // Asks the physics directly, with a circle of the ball's size at its present place,
        // instead of waiting for a trigger event. As long as the exit's own trigger is among the
        // overlaps, the entry stays.
        const std::vector<Ref<Collider>> inside = Physics::OverlapCircle(ball->Object()->Position2D(), ball->radius,
                                                                         LayerMask().With(exit->Object()->Layer()));
        const auto isExit = [&](const Ref<Collider>& collider) {
            return collider->IsTrigger() && collider->Object() == exit->Object();
        };
        if (std::ranges::any_of(inside, isExit)) return;
    }
    balls.erase(transit);
}

void PortalObject::DrawGizmos() const {
    constexpr float ICON_RADIUS = 0.37f, BARB_LENGTH = 0.25f, BARB_ANGLE = 25;
    const Vec2 here = Object()->Position2D();
    DebugLines::AddCircle({here, 0}, ICON_RADIUS, Color::White());
    for (const Ref<Body>& destination : _portalKeys) {
        if (!destination) continue;
        // The barb points back from the tip towards this portal. Turned 25 degrees each way it
        // gives the arrow's head, and the first end in the list below gives its shaft.
        const Vec2 tip = destination->Position(), barb = Normalized(here - tip) * BARB_LENGTH;
        for (const Vec2& end : {here, tip + Rotated(barb, BARB_ANGLE), tip + Rotated(barb, -BARB_ANGLE)}) {
            DebugLines::Add({tip, 0}, {end, 0}, Color::White());
        }
    }
}

GLINT_COMPONENT(PortalObject);

}  // namespace glint
