/// What a flight has to tell apart among the board's elements. Every question may be asked of no element at all.
#pragma once

#include <optional>

#include "core/kinds.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace glint {

class Ball;
class Collider;
class CollisionableObject;
class Hole;
class SceneObject;

namespace ElementKinds {

using Element = Ref<CollisionableObject>;

/// A ball flies through it.
bool IsPassThrough(Element element);
/// A pass-through element that pushes in every step, not only on entry.
bool IsWind(Element element);
bool IsPortal(Element element);
/// Its collider is a trigger that a ball treats as a contact.
bool IsPassage(Element element);
bool IsBouncer(Element element);
bool IsSnowflake(Element element);
/// A ball evaporates on it.
bool PutsOutBalls(Element element);
/// It puts the ball out, or what becomes of the ball there cannot be foreseen.
bool EndsPrediction(Element element);
/// Its trigger takes a ball that enters it, or throws it out at random, as an open surprise box does.
bool CatchesBalls(Element element);

bool IsPaintable(Element element);
/// Of a painted tile.
std::optional<PaintColor> PaintOn(Element element);
/// Of a bucket.
std::optional<PaintColor> PaintGivenBy(Element element);
/// Nothing unless it is paintable.
void Paint(Element element, PaintColor color);
Color TintOf(PaintColor color);

Ref<Hole> HoleOn(const SceneObject& object);
/// Tells a pass-through element that the ball with that collider has left it.
void LeavePassThrough(Element element, Ref<Collider> ball);
/// Tells the portal that the ball came out at that it has left it, once it has.
void LeavePortalOnceOut(Ref<Ball> ball);

}  // namespace ElementKinds
}  // namespace glint
