/*
 * Sorts board elements by trying casts to concrete element classes, so that flight code can ask
 * about them without including those classes. Most questions go through `Is`; the others need a
 * value from the element or pass a call on to it. An element that is none, or of another class,
 * yields false, nullopt or no effect.
 */
#include "flight/shot/element_kinds.h"

#include "elements/boosters/surprise_box.h"
#include "elements/gadgets/bellow_wind_object.h"
#include "elements/gadgets/bouncer_object.h"
#include "elements/gadgets/horn.h"
#include "elements/gadgets/portal_object.h"
#include "elements/gadgets/steam.h"
#include "elements/goals/torch.h"
#include "elements/holes/hole.h"
#include "elements/holes/hole_cover.h"
#include "elements/paint/canvas_object.h"
#include "elements/paint/paint_bucket.h"
#include "elements/snow/snowflake.h"

namespace glint::ElementKinds {
namespace {

template <class... Kinds>
bool Is(Element element) {
    // The fold stops at the first cast that succeeds, so one matching class is enough.
    return (static_cast<bool>(element.As<Kinds>()) || ...);
}

}  // namespace

bool IsPassThrough(Element element) { return Is<TriggerUnbreakableObject>(element); }
bool IsWind(Element element) { return Is<BellowWindObject>(element); }
bool IsPortal(Element element) { return Is<PortalObject>(element); }
// `Obstacle::IsSensor` relies on this: a horn or portal left out of the list would count as a
// sensor, and the ball would fly through without being steered.
bool IsPassage(Element element) { return Is<Horn, PortalObject, TriggerUnbreakableObject>(element); }
bool IsBouncer(Element element) { return Is<BouncerObject>(element); }
bool IsSnowflake(Element element) { return Is<Snowflake>(element); }
bool PutsOutBalls(Element element) { return Is<Torch, Steam>(element); }
bool EndsPrediction(Element element) { return Is<Torch, Steam, HoleCover, PortalObject>(element); }
bool CatchesBalls(Element element) {
    const Ref<SurpriseBox> box = element.As<SurpriseBox>();
    // The flag is read at the time of the call, so a box whose `empty` is false does not catch.
    return box && box->empty;
}
bool IsPaintable(Element element) { return Is<CanvasObject>(element); }

std::optional<PaintColor> PaintOn(Element element) {
    const Ref<CanvasObject> tile = element.As<CanvasObject>();
    // An unpainted tile gives the same nullopt as no tile, so callers cannot tell the two apart
    // here.
    return tile && tile->IsPainted() ? std::optional(tile->PaintedColor()) : std::nullopt;
}

std::optional<PaintColor> PaintGivenBy(Element element) {
    const Ref<PaintBucket> bucket = element.As<PaintBucket>();
    return bucket ? std::optional(bucket->paintColor) : std::nullopt;
}

void Paint(Element element, PaintColor color) {
    if (const Ref<CanvasObject> tile = element.As<CanvasObject>()) tile->Paint(color);
}

Color TintOf(PaintColor color) { return PaintBucket::GetTintColor(color); }

Ref<Hole> HoleOn(const SceneObject& object) { return object.Get<Hole>(); }

void LeavePassThrough(Element element, Ref<Collider> ball) {
    if (const auto passage = element.As<TriggerUnbreakableObject>()) passage->OnTriggerExit(ball);
}

void LeavePortalOnceOut(Ref<Ball> ball) { PortalObject::LetGoOnceOut(ball); }

}  // namespace glint::ElementKinds
