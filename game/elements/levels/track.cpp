/*
 * Builds every shape out of cubic Bezier sections and lets pieces be placed by distance along
 * them. Track::Read picks the builder for the shape's key, moves the control points onto the board
 * and hands them to the constructor, which measures the curve in small steps. At searches that
 * table of lengths, so places come out evenly spaced although the curve's parameter does not run
 * evenly. Polygons and lines can be split into sides, each measured anew.
 */
#include "elements/levels/track.h"

#include <functional>

namespace glint::levels {
namespace {

using Sections = std::vector<Track::Section>;

// The constructor adds this many lengths per section, and At divides by it to get back to the
// section, so both must use the same number.
constexpr int STEPS_PER_SECTION = 64;
constexpr float DEGREES_PER_SECTION = 45;
constexpr float SHORTEST_SIDE = 0.01f;

// The curve starts at p[0] and ends at p[3]; p[1] and p[2] are handles that it is drawn towards.
Vec2 PointOn(const Track::Section& p, float t) {
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

// A third of the true derivative. The factor is left out because only the direction is used.
Vec2 TangentOn(const Track::Section& p, float t) {
    const float u = 1 - t;
    return u * u * (p[1] - p[0]) + 2 * u * t * (p[2] - p[1]) + t * t * (p[3] - p[2]);
}

Sections Straight(const Data& list, bool closed) {
    const std::vector<Vec2> points = Points(list, closed ? 3 : 2);
    Sections sections;
    // `!closed` counts as 1 for an open line, which stops one point earlier: 4 points give 3
    // sections open and 4 closed, the last one running back to the first point.
    for (std::size_t i = 0; i + !closed < points.size(); ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % points.size()];
        // Rules out sides with hardly any length, which would have no usable direction.
        if (glm::distance(from, to) < SHORTEST_SIDE) list.Fail("has the same point twice in a row");
        // Handles at the thirds make the parameter run evenly along a straight side.
        sections.push_back({from, Lerp(from, to, 1 / 3.f), Lerp(from, to, 2 / 3.f), to});
    }
    return sections;
}

/// Rounds off every corner by turning the handles on both sides into one line.
Sections Smooth(const Data& list, bool closed) {
    if (list.Size() < 3) list.Fail("needs at least 3 points");
    Sections sections = Straight(list, closed);
    const auto chord = [](const Track::Section& section) { return section[3] - section[0]; };
    // A little over a third of the chord, with which points on a circle give that circle.
    const auto handle = [&](const Track::Section& section) { return glm::length(chord(section)) * 0.36f; };

    for (std::size_t i = 0; i + !closed < sections.size(); ++i) {
        Track::Section &before = sections[i], &after = sections[(i + 1) % sections.size()];
        // The direction through a corner is halfway between those of the two chords, whatever
        // their lengths. Opposite chords cancel out to zero and leave none to choose.
        const Vec2 through = Normalized(Normalized(chord(before)) + Normalized(chord(after)));
        if (through == Vec2(0)) list.Fail("turns straight back on itself");
        before[2] = before[3] - through * handle(before);
        after[1] = after[0] + through * handle(after);
    }
    if (!closed) {
        // A free end bends like the other end of its section, which makes the section an arc.
        Track::Section &first = sections.front(), &last = sections.back();
        // Reflecting turns the handle's part along the chord around and keeps its part sideways,
        // so both handles bulge to the same side. This has to follow the loop, which sets the
        // handles that are mirrored here.
        first[1] = first[0] + glm::reflect(first[2] - first[3], Normalized(chord(first)));
        last[2] = last[3] + glm::reflect(last[1] - last[0], Normalized(chord(last)));
    }
    return sections;
}

/// Follows a curve given over 0 to 1, along which an angle runs through that many degrees.
Sections Traced(const std::function<Vec2(float)>& curve, float degrees) {
    // 360 degrees make 8 sections, 100 make 3. The angle must not be 0, or there would be no
    // sections and a division by zero; the callers see to that.
    const int count = CeilToInt(std::abs(degrees) / DEGREES_PER_SECTION);
    const float step = 1.f / count;
    // A Bezier handle is a third of the section's derivative. The difference spans step / 15, so
    // scaling it to step / 3 takes a factor of 5.
    const auto handle = [&](float t) { return (curve(t + step / 30) - curve(t - step / 30)) * 5.f; };
    Sections sections;
    for (int i = 0; i < count; ++i) {
        const float from = i * step, to = (i + 1) * step;
        sections.push_back({curve(from), curve(from) + handle(from), curve(to) - handle(to), curve(to)});
    }
    return sections;
}

// The radii have an x and a y, so unequal ones give an ellipse. Interpolation is unclamped because
// Traced samples slightly before 0 and after 1 for the end handles.
Sections Winding(Vec2 firstRadius, Vec2 lastRadius, float from, float sweep) {
    return Traced([=](float t) { return LerpUnclamped(firstRadius, lastRadius, t) * Direction(from + sweep * t); },
                  sweep);
}

Sections Arc(const Data& arc) {
    arc.AllowOnly({"radius", "from", "to"});
    const Vec2 radius = Extent(arc["radius"]);
    // The sign gives the direction: from 90 to 0 is a sweep of -90. Even a full 360 stays an open
    // track, unlike a ring.
    const float from = arc["from"].Float(), sweep = arc["to"].Float() - from;
    if (std::abs(sweep) < 1 || std::abs(sweep) > 360) arc.Fail("must span from 1 to 360 degrees");
    return Winding(radius, radius, from, sweep);
}

Sections Spiral(const Data& spiral) {
    spiral.AllowOnly({"radius", "turns", "from"});
    // Here the pair means the first and the last radius, not a width and a height.
    const Vec2 radii = Extent(spiral["radius"]);
    // Negative turns wind the other way. 1.5 turns are 540 degrees, and so 12 sections.
    const float sweep = NumberIn(spiral["turns"], -20, 20) * 360;
    if (std::abs(sweep) < 1) spiral["turns"].Fail("must not be 0");
    return Winding(Vec2(radii[0]), Vec2(radii[1]), glint::Read(spiral, "from", 90.f), sweep);
}

Sections Wave(const Data& wave) {
    wave.AllowOnly({"width", "height", "waves", "from"});
    const float width = NumberIn(wave["width"], 0.1f, LONGEST), height = NumberIn(wave["height"], 0.05f, LONGEST);
    const float sweep = NumberIn(wave["waves"], 0.1f, 20) * 360, from = glint::Read(wave, "from", 0.f);
    // Centred on the origin: a width of 6 runs from -3 to 3. The height is measured from trough to
    // crest, hence the half.
    return Traced([=](float t) { return Vec2((t - 0.5f) * width, Direction(from + sweep * t).y * height / 2); }, sweep);
}

Sections ReadSections(std::string_view shape, const Data& value) {
    if (shape == "line" || shape == "polygon") return Straight(value, shape == "polygon");
    if (shape == "curve" || shape == "loop") return Smooth(value, shape == "loop");
    if (shape == "ring") return Winding(Extent(value), Extent(value), 90, -360);
    if (shape == "arc") return Arc(value);
    // What is left is taken for a wave, so a new entry in SHAPES needs its own branch above.
    return shape == "spiral" ? Spiral(value) : Wave(value);
}

}  // namespace

std::optional<Track> Track::Read(const Data& record, const Frame& frame) {
    const std::string_view shape = OneOf(record, SHAPES);
    if (shape.empty()) return std::nullopt;
    Sections sections = ReadSections(shape, record[shape]);
    for (Section& section : sections) {
        // Moving the control points moves the whole curve with them. It comes before the Track is
        // made, so that lengths are measured on the board.
        for (Vec2& point : section) point = frame.Point(point);
    }
    return Track(std::move(sections), shape == "polygon" || shape == "loop" || shape == "ring",
                 shape == "line" || shape == "polygon");
}

// The table starts with a 0, which Length() needs for its first call in the loop. It ends up with
// 64 entries per section and one more.
Track::Track(std::vector<Section> sections, bool closed, bool angular)
    : _sections(std::move(sections)), _closed(closed), _angular(angular), _distances{0} {
    for (const Section& section : _sections) {
        for (float step = 0; step < STEPS_PER_SECTION; ++step) {
            const Vec2 from = PointOn(section, step / STEPS_PER_SECTION);
            _distances.push_back(Length() + glm::distance(from, PointOn(section, (step + 1) / STEPS_PER_SECTION)));
        }
    }
}

Spot Track::At(float distance) const {
    // Leaving the first and last entries out of the search means that `next` always has a step
    // before it, even for a distance of 0 or one past the end.
    const auto next = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const auto step = next - _distances.begin() - 1;
    // Step 70 lies in section 70 / 64 = 1, with 70 % 64 = 6 steps of it already passed.
    const Section& section = _sections[step / STEPS_PER_SECTION];
    const float t = (step % STEPS_PER_SECTION + InverseLerp(next[-1], next[0], distance)) / STEPS_PER_SECTION;
    return {PointOn(section, t), Heading(TangentOn(section, t))};
}

std::vector<Track> Track::Sides() const {
    std::vector<Track> sides;
    // Sides are open even when the track is closed, as each ends at its own corner.
    for (const Section& section : _sections) sides.push_back(Track({section}, false, _angular));
    return sides;
}

Json Track::SplineFields(Vec2 origin) const {
    Json curves = Json::array();
    for (const Section& section : _sections) {
        Json& points = curves.emplace_back();
        // The spline's object stands at `origin`, so the points are written relative to it.
        for (const Vec2& point : section) points.push_back(ToJson(point - origin));
    }
    return {{"bezierCurves", std::move(curves)}, {"closed", _closed}};
}

}  // namespace glint::levels
