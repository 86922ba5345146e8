/// A portal: a ball that enters it comes out of one of its destinations, flying as before.
#pragma once

#include <map>

#include "elements/base/unbreakable_object.h"

namespace glint {

class PortalObject final : public UnbreakableObject, public ContactListener {
public:
    /// The short way to give a single destination.
    Ref<Body> destinationPortal;

    static void Describe(TypeBuilder<PortalObject>& type);

    std::optional<Vec2> BounceVelocityModifier(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity,
                                               Vec2 contactPoint, Ref<CollisionableObject> previousCurvedObject,
                                               bool& recalculatePrediction) override;
    std::optional<Vec2> BouncePositionModifier(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity,
                                               Vec2 contactPoint) override;

    /// Arrows to its destinations, for level makers.
    void DrawGizmos() const;

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    /// The engine tells of leaving only a trigger that it has seen the ball in at the end of a step. A ball put out at
    /// a portal that it has left before then, in the rest of that step or in the next, has left it all the same: coming
    /// back, it is sent on.
    static void LetGoOnceOut(Ref<Ball> ball);

private:
    /// For each ball on its way, the portal that it comes out of, and which must not send it on.
    static std::map<Ref<Ball>, Ref<PortalObject>>& _travellingBalls();

    bool IsRevealed(const Renderer&) const override { return false; }
    Ref<Body> PickDestination() const;
    bool IsExitOf(Ref<Ball> ball) const;

    /// The destinations and their weights.
    std::vector<Ref<Body>> _portalKeys;
    std::vector<float> _portalValues;
};

}  // namespace glint
