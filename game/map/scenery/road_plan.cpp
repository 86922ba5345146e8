/*
 * Loads a map's road plan from JSON and turns its points into smooth ways that are measured by
 * length. A Route lays cubic sections through its points and samples them with a running distance,
 * and PointAt, RightAt and PassesWithin work on those samples. The main road has to be read before
 * the side branches, since each of them starts at one of its levels.
 */
#include "map/scenery/road_plan.h"

#include "engine/scene/data.h"

namespace glint {
namespace {

constexpr int SAMPLES_PER_SECTION = 24;

// A cubic Bézier curve: t = 0 gives the section's first point and t = 1 its last, while the two
// between them pull on the curve.
Vec2 PointOf(const Route::Section& section, float t) {
    const float u = 1 - t;
    return u * u * u * section[0] + 3 * u * u * t * section[1] + 3 * u * t * t * section[2] + t * t * t * section[3];
}

Vec2 ReadPoint(const Data& data) { return {data[0].Float(), data[1].Float()}; }

// Points passed in come before those that are read, so a side branch, which brings its fork, needs
// just one of its own.
Route ReadRoute(const Data& through, std::vector<Vec2> points = {}) {
    for (const Data& point : through.Items()) points.push_back(ReadPoint(point));
    if (points.size() < 2) through.Fail("a route needs two points");
    return Route(points);
}

std::vector<float> EvenlySpaced(int count, float first, float spacing) {
    std::vector<float> distances;
    for (int i = 0; i < count; ++i) distances.push_back(first + spacing * float(i));
    return distances;
}

RoadPlan::SideBranch ReadBranch(const Data& data, const RoadPlan::Way& main) {
    data.AllowOnly({"leaves", "levels", "through", "chest", "meadow"});
    RoadPlan::SideBranch side;
    side.branch = data["leaves"].Int();
    if (side.branch < 1 || side.branch > std::ssize(main.nodeDistances)) data["leaves"].Fail("no such level");
    // Levels count from 1, so level 1 is at index 0.
    side.route = ReadRoute(data["through"], {main.route.PointAt(main.nodeDistances[side.branch - 1])});

    const int levels = data["levels"].Int();
    const float spacing = side.route.Length() / float(levels);
    // The first level comes one spacing after the fork and the last at the very end: 4 levels on a
    // length of 40 stand at 10, 20, 30 and 40.
    side.nodeDistances = EvenlySpaced(levels, spacing, spacing);
    side.chest = ReadPoint(data["chest"]);
    side.meadow = Oval::FromData(data["meadow"]);
    return side;
}

}  // namespace

// Needs at least one point, which ReadRoute makes sure of.
Route::Route(const std::vector<Vec2>& through) : _samples{{through.front(), 0}} {
    const std::size_t last = through.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Vec2 before = through[i > 0 ? i - 1 : 0], from = through[i];
        const Vec2 to = through[i + 1], after = through[std::min(i + 2, last)];
        // Each inner point gets its direction from its two neighbours, the same for the sections
        // on both sides, so the way has no kink there. At the ends the missing neighbour is the
        // end point itself: through 0, 6 and 12 on a line, the first section is 0, 1, 4, 6.
        _sections.push_back({from, from + (to - before) / 6.f, to - (after - from) / 6.f, to});
        // Starts at 1, because step 0 is the previous section's last sample and would add a
        // stretch of no length.
        for (int step = 1; step <= SAMPLES_PER_SECTION; ++step) {
            const Vec2 point = PointOf(_sections.back(), float(step) / SAMPLES_PER_SECTION);
            _samples.push_back({point, Length() + glm::distance(_samples.back().point, point)});
        }
    }
    _rest.resize(_samples.size());
    Box rest{_samples.back().point, _samples.back().point};
    // Goes backwards so that each box grows from the one after it: _rest[i] encloses the samples
    // from i to the end.
    for (std::size_t i = _samples.size(); i-- > 0;) {
        rest = {glm::min(rest.low, _samples[i].point), glm::max(rest.high, _samples[i].point)};
        _rest[i] = rest;
    }
}

// Takes the index of the sample after the wanted point, which must be at least 1.
Vec2 Route::Between(std::size_t to, float distance) const {
    const Sample &from = _samples[to - 1], &next = _samples[to];
    return Lerp(from.point, next.point, InverseLerp(from.distance, next.distance, distance));
}

Vec2 Route::PointAt(float distance) const {
    // Leaves the first and last samples out of the search, so a distance beyond either end still
    // yields a valid pair for Between.
    const auto to = std::ranges::lower_bound(_samples.begin() + 1, _samples.end() - 1, distance, {}, &Sample::distance);
    return Between(std::size_t(to - _samples.begin()), distance);
}

Vec2 Route::RightAt(float distance) const {
    // Takes the direction between the points 1 unit behind and 1 ahead, then turns it a quarter
    // clockwise: (0, 1) becomes (1, 0).
    const Vec2 ahead = Normalized(PointAt(distance + 1) - PointAt(distance - 1));
    return {ahead.y, -ahead.x};
}

bool Route::PassesWithin(float radius, Vec2 of) const {
    constexpr float SHORTEST_STRIDE = 0.5f;
    /// Well above what rounding can move a point of the way out of its box.
    constexpr float ROUNDING = 0.01f;
    // Walks as `PointAt` would find its points, but finds them in order, and stops as soon as the rest of the way
    // lies too far off to come within reach.
    std::size_t to = 1;
    for (float along = 0; along < Length();) {
        while (to < _samples.size() - 1 && _samples[to].distance < along) ++to;
        // Begins at the sample before the present position, so the box covers all of the way still
        // to walk.
        const Box& rest = _rest[to - 1];
        if (glm::distance(glm::clamp(of, rest.low, rest.high), of) > radius + ROUNDING) return false;
        const float gap = glm::distance(Between(to, along), of) - radius;
        if (gap < 0) return true;
        // Walking the gap cannot bring the way within reach sooner: at distance 10 with radius 3,
        // the next 7 units can be skipped. The shortest stride keeps the walk moving when the gap
        // is close to 0.
        along += std::max(gap, SHORTEST_STRIDE);
    }
    return false;
}

Oval Oval::FromData(const Data& data) { return {ReadPoint(data), {data[2].Float(), data[3].Float()}}; }

std::shared_ptr<RoadPlan> RoadPlan::Load(const std::string& name) {
    const std::optional<Data> file = Data::TryLoad(name + ".json");
    if (!file) return nullptr;
    const Data& data = *file;
    data.AllowOnly({"levels", "firstNode", "nodeSpacing", "through", "branches"});

    auto plan = std::make_shared<RoadPlan>();
    plan->main.route = ReadRoute(data["through"]);
    plan->main.nodeDistances =
        EvenlySpaced(data["levels"].Int(), data["firstNode"].Float(), data["nodeSpacing"].Float());
    // Looks up the fork in the main road's node distances, which must be filled by now.
    for (const Data& branch : data["branches"].Items()) plan->branches.push_back(ReadBranch(branch, plan->main));
    return plan;
}

// Tests the chest as a single point, and does not look at the meadow.
bool RoadPlan::IsTaken(Vec2 point, float radius) const {
    return main.route.PassesWithin(radius, point) || std::ranges::any_of(branches, [&](const SideBranch& side) {
               return side.route.PassesWithin(radius, point) || glm::distance(side.chest, point) < radius;
           });
}

}  // namespace glint
