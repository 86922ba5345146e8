/*
 * Wraps a level entry's pieces in nodes that move them. AddCarriers goes through the motions one
 * after another, each new node becoming the parent of the next, and Timing gives travel, slide and
 * swing their common fields. The carriage that a node passes on to its children tells the later
 * steps what is still allowed: nothing moves on a pivot, and no pivot is carried. A travel without
 * a shape is held back by Procession, for JoinProcession to give to the single pieces.
 */
#include "elements/levels/motion.h"

#include "elements/bodies/pin_pivot.h"
#include "elements/game_element.h"
#include "elements/levels/track.h"

namespace glint::levels {
namespace {

constexpr std::string_view TIMING_KEYS[] = {"seconds", "pause", "smooth", "phase", "delay"};
constexpr std::string_view SWING_KEYS[] = {"reach", "oneWay"};
constexpr std::string_view SLIDE_KEYS[] = {"reach", "oneWay", "pushes"};
constexpr std::string_view TRAVEL_KEYS[] = {"pushes"};
constexpr float LONGEST_TIME = 600;

float NumberOr(const Data& record, std::string_view key, float least, float most, float fallback) {
    const std::optional<Data> value = record.Find(key);
    return value ? NumberIn(*value, least, most) : fallback;
}

/// A movement's phase counts the ends it has reached. It would pause for any that it starts beyond, so a start in the
/// second half of a round trip is taken from the round trip before.
Json Timing(const Data& motion, bool roundTrip, float startPhase) {
    const float cycle = roundTrip ? 2.f : 1.f;
    // A round-trip slide starts at 0.5, halfway. With "phase" 0.5 that makes 0.5 + 0.5 * 2 = 1.5,
    // which becomes -0.5 and an offset of 2; without a phase the offset is 0.
    float phase = Repeat(startPhase + NumberOr(motion, "phase", 0, 1, 0) * cycle, cycle);
    if (phase > 1) phase -= 2;
    return {{"period", NumberIn(motion["seconds"], 0.05f, LONGEST_TIME)},
            {"timeToStop", NumberOr(motion, "pause", 0, LONGEST_TIME, 0)},
            {"startDelay", NumberOr(motion, "delay", 0, LONGEST_TIME, 0)},
            {"smoothness", NumberOr(motion, "smooth", 0, 1, roundTrip ? 1 : 0)},
            {"startOffset", 1 - 2 * phase}};
}

Node& AddCarrier(const Data& motion, const Frame& frame, Node& parent, const std::string& type, Json fields) {
    if (parent.carriage == Node::Carriage::Pivot) motion.Fail("nothing on a pivot can move by itself");
    Node& carrier = parent.Add(type, frame.origin);
    carrier.carriage = Node::Carriage::Movement;
    // A spin is a bare number, so it is not asked for "pushes".
    if (motion.IsRecord() && Read(motion, "pushes", false)) {
        carrier.Component("Body")["kinematic"] = true;
        fields["moveRigidbodies"] = true;
    }
    carrier.Component(type) = std::move(fields);
    return carrier;
}

Json TravelFields(const Data& travel, bool closed, float fraction) {
    // Only an open track makes a round trip; on a closed one the phase wraps, so 0.75 with "phase"
    // 0.5 starts at 0.25.
    Json fields = Timing(travel, !closed, fraction);
    // The node has to be a direct child of the one with the spline, as in AddTravel and on a
    // circuit.
    fields["spline"] = "..";
    fields["direction"] = "GREEN";
    return fields;
}

Node& AddTravel(const Data& travel, const Frame& frame, Node& parent) {
    AllowOnly(travel, {TIMING_KEYS, TRAVEL_KEYS, Track::SHAPES});
    // Needs a shape to be there, which AddCarriers has made sure of through Procession.
    const Track track = *Track::Read(travel, frame);
    Node& path = parent.Add("Path", frame.origin);
    path.Component("SplineBase") = track.SplineFields(path.position);
    return AddCarrier(travel, frame, path, "SplineMovement", TravelFields(travel, track.IsClosed(), 0));
}

Node& AddSlide(const Data& slide, const Frame& frame, Node& parent) {
    AllowOnly(slide, {TIMING_KEYS, SLIDE_KEYS});
    const Vec2 reach = frame.Vector(Read<Vec2>(slide["reach"]));
    if (!slide["reach"].IsList() || reach == Vec2(0)) slide["reach"].Fail("expected how far it goes, [x, y]");
    const bool roundTrip = !Read(slide, "oneWay", false);
    Json fields = Timing(slide, roundTrip, 0.5f);
    fields["angle"] = RoundToInt(90 - Heading(reach));
    // The reach is to one side of the middle, where the slide starts: [3, 0] at scale 1 covers a
    // distance of 6.
    fields["distance"] = 2 * glm::length(reach);
    fields["pingPong"] = roundTrip;
    return AddCarrier(slide, frame, parent, "LinearMovement", std::move(fields));
}

Node& AddSwing(const Data& swing, const Frame& frame, Node& parent) {
    AllowOnly(swing, {TIMING_KEYS, SWING_KEYS});
    const bool roundTrip = !Read(swing, "oneWay", false);
    Json fields = Timing(swing, roundTrip, 0.5f);
    // Again both sides are covered, and a mirrored frame turns the other way: a reach of 30 gives
    // -60, or 60 when mirrored.
    fields["angle"] = RoundToInt(-2 * NumberIn(swing["reach"], -360, 360) * frame.Handedness());
    fields["repeat"] = !roundTrip;
    return AddCarrier(swing, frame, parent, "SwingMovement", std::move(fields));
}

Node& AddSpin(const Data& spin, const Frame& frame, Node& parent) {
    const int rpm = CountIn(spin, -600, 600);
    // A mirrored frame swaps the directions, so 10 turns clockwise there.
    const char* direction = rpm * frame.Handedness() < 0 ? "Clockwise" : "AntiClockwise";
    return AddCarrier(spin, frame, parent, "RotationMovement", {{"rpm", std::abs(rpm)}, {"direction", direction}});
}

Node& AddPivot(const Data& pivot, const Frame& frame, Node& parent) {
    if (parent.carriage != Node::Carriage::None) pivot.Fail("a pivot is pinned to the board, and cannot be carried");
    pivot.AllowOnly({"drag", "layer"});
    Node& hinge = parent.Add("PinParent", frame.origin);
    hinge.carriage = Node::Carriage::Pivot;
    hinge.keys["template"] = GameElementsPrefabUtility::EnumToPrefab(GameElement::PIN_PARENT).Path();
    Json& fields = hinge.Component("PinPivot");
    if (const auto drag = pivot.Find("drag")) fields["rotationDrag"] = NumberIn(*drag, 0, 1000);
    // The file counts layers from 1, PinLayer from 0.
    if (const auto layer = pivot.Find("layer")) fields["layer"] = EnumName(PinLayer{CountIn(*layer, 1, 3) - 1});
    return hinge;
}

}  // namespace

Node& AddCarriers(const Data& entry, const Frame& frame, Node& parent) {
    // The order is fixed, outermost first: travel moves the slide, which moves the swing, which
    // moves the spin. A pivot comes last and so fails once one of them has made a node.
    Node* inner = &parent;
    if (const auto travel = entry.Find("travel"); travel && !Procession(entry)) {
        inner = &AddTravel(*travel, frame, *inner);
    }
    if (const auto slide = entry.Find("slide")) inner = &AddSlide(*slide, frame, *inner);
    if (const auto swing = entry.Find("swing")) inner = &AddSwing(*swing, frame, *inner);
    if (const auto spin = entry.Find("spin")) inner = &AddSpin(*spin, frame, *inner);
    if (const auto pivot = entry.Find("pivot")) inner = &AddPivot(*pivot, frame, *inner);
    return *inner;
}

std::optional<Data> Procession(const Data& entry) {
    const std::optional<Data> travel = entry.Find("travel");
    return travel && OneOf(*travel, Track::SHAPES).empty() ? travel : std::nullopt;
}

void JoinProcession(const Data& travel, float fraction, Node& piece) {
    // Pause and smooth are not accepted, so Timing uses 0 for both and the pieces keep their
    // distances.
    travel.AllowOnly({"seconds", "phase", "delay"});
    if (piece.carriage == Node::Carriage::Pivot) travel.Fail("nothing on a pivot can move by itself");
    piece.Component("SplineMovement") = TravelFields(travel, true, fraction);
}

}  // namespace glint::levels
