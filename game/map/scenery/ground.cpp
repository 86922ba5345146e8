/*
 * Draws the ground as a fan of rings and spokes laid out anew around the camera at each draw, over
 * triangle indices built once in OnCreate. LowestEdgeIn walks the same rings and spokes to tell
 * where the far edge shows, so the fan's constants bind all three methods together. The painted
 * road works the other way round: it is paved once into quads fixed in the world, and each draw
 * picks those within sight ahead.
 */
#include "map/scenery/ground.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/scene/type_builder.h"
#include "map/scenery/road_plan.h"

namespace glint {
namespace {

/// Just beyond the horizon that the land's shaders make.
constexpr float SIGHT = 132;
/// Close together where the ground bends.
constexpr std::array<float, 14> RINGS{0, 30, 45, 60, 75, 92, 100, 106, 112, 116, 120, 124, 128, SIGHT};
// An odd number puts one spoke in the very middle. The 32 gaps are about 3.4 degrees each.
constexpr int SPOKES = 33;
constexpr float FAN_DEGREES = 110;

constexpr float SLAB_LENGTH = 1.5f;
constexpr float ROAD_END_FADE = 4;

// Spoke 0 lies at 35 degrees, spoke 16 at 90 and spoke 32 at 145.
Vec2 Outwards(int spoke) { return Direction(90 + FAN_DEGREES * (float(spoke) / (SPOKES - 1) - 0.5f)); }

}  // namespace

GLINT_COMPONENT(Ground);

void Ground::OnCreate() {
    // Corners are stored ring by ring, at ring * SPOKES + spoke; Draw must fill them in that
    // order. The first ring has radius 0, so its corners all meet beneath the camera.
    _fan.resize(RINGS.size() * SPOKES);
    for (int corner = 0; corner + SPOKES < std::ssize(_fan); ++corner) {
        // The last spoke has no neighbour: corner 32 + 1 would be the first corner of the next
        // ring, and the triangles would cut across the fan.
        if (corner % SPOKES == SPOKES - 1) continue;
        const int beyond = corner + SPOKES;
        _triangles.insert(_triangles.end(), {corner, corner + 1, beyond, corner + 1, beyond + 1, beyond});
    }
}

void Ground::Draw(DrawQueue& queue) {
    const Vec3 eye = queue.GetView().position;
    for (int spoke = 0; spoke < SPOKES; ++spoke) {
        const Vec2 outwards = Outwards(spoke);
        for (std::size_t ring = 0; ring < RINGS.size(); ++ring) {
            const Vec2 point = Vec2(eye.x, eye.z) + outwards * RINGS[ring];
            // The texture coordinate is the world position, so the pattern stays put while the fan
            // moves with the camera.
            _fan[ring * SPOKES + spoke] = {OnGround(point), point};
        }
    }
    queue.Add(MakeBrush(), _fan, _triangles);
}

std::optional<float> Ground::LowestEdgeIn(const View& view) const {
    if (!IsLive() || !IsSeenIn(view)) return std::nullopt;
    // The land's curved shaders bend it down towards the horizon; the flat ones leave the edge higher, and more of the
    // view to the ground.
    const Material& material = *SharedMaterial();
    const float warp = material.GetFloat("_WarpAmount"), start = material.GetFloat("_StartDistance");
    const float exponent = material.GetFloat("_WarpExponent");
    // With a warp of 0.02, a start of 32 and an exponent of 2 the edge sinks by (0.02 * 100)^2 =
    // 4. The lower bound keeps the base of the power above zero.
    const float drop = warp > 0 && exponent > 0 ? std::pow(warp * std::max(SIGHT - start, 1e-3f), exponent) : 0;

    const Vec3 eye = view.position;
    // The fan's sides must lie beyond the view, or it may show something beside the ground beneath its edge.
    for (const int side : {0, SPOKES - 1}) {
        for (std::size_t ring = 0; ring + 1 < RINGS.size(); ++ring) {
            const auto at = [&](std::size_t r) {
                const Vec2 point = Vec2(eye.x, eye.z) + Outwards(side) * RINGS[r];
                return view.worldToClip * Vec4(OnGround(point) - Vec3(0, r + 1 == RINGS.size() ? drop : 0, 0), 1);
            };
            const Vec4 a = at(ring), b = at(ring + 1);
            // Dividing by w means nothing for a point at or behind the eye, so there is no answer.
            if (a.w <= 0 || b.w <= 0) return std::nullopt;
            const Vec2 low = glm::min(Vec2(a) / a.w, Vec2(b) / b.w), high = glm::max(Vec2(a) / a.w, Vec2(b) / b.w);
            // Compares the stretch's bounding box with the view's -1 to 1 square. This may turn
            // down a view that the side just misses, but does not let through one that it crosses.
            if (low.x <= 1 && high.x >= -1 && low.y <= 1 && high.y >= -1) return std::nullopt;
        }
    }
    std::array<Vec4, SPOKES> clip;
    std::array<float, SPOKES> heights;
    for (int spoke = 0; spoke < SPOKES; ++spoke) {
        const Vec2 point = Vec2(eye.x, eye.z) + Outwards(spoke) * SIGHT;
        const Vec3 edge = OnGround(point) - Vec3(0, drop, 0);
        const Vec3 towards = edge - eye;
        clip[spoke] = view.worldToClip * Vec4(edge, 1);
        // Leaves x out, as the header's measure asks: an edge 132 ahead and 20 below gives about
        // -8.6 degrees.
        heights[spoke] = Degrees(std::atan2(towards.y, towards.z));
    }
    // Between two spokes the edge runs straight, and is lowest at one end. Only the stretches that cross the view
    // count.
    std::optional<float> lowest;
    for (int spoke = 0; spoke + 1 < SPOKES; ++spoke) {
        const Vec4 a = clip[spoke], b = clip[spoke + 1];
        if (a.w <= 0 || b.w <= 0) return std::nullopt;
        // Skips a stretch that lies wholly to the left or right of the view.
        if (std::min(a.x / a.w, b.x / b.w) > 1 || std::max(a.x / a.w, b.x / b.w) < -1) continue;
        // The first stretch that counts seeds the minimum with its own height.
        lowest = std::min({lowest.value_or(heights[spoke]), heights[spoke], heights[spoke + 1]});
    }
    return lowest;
}

void PaintedRoad::Describe(TypeBuilder<PaintedRoad>& type) {
    type.Extends<Renderer>()
        .Required("plan", &PaintedRoad::plan)
        .Field("branches", &PaintedRoad::branches)
        .Field("width", &PaintedRoad::width);
}
GLINT_COMPONENT(PaintedRoad);

void PaintedRoad::OnCreate() {
    if (!branches) return Pave(plan->main.route);
    for (const RoadPlan::SideBranch& side : plan->branches) Pave(side.route);
}

void PaintedRoad::Pave(const Route& route) {
    const auto edge = [&](float along, float across) {
        const Vec2 point = route.PointAt(along) + route.RightAt(along) * width * (across - 0.5f);
        // Fades in and out over 4 units at both ends: 1 unit in, alpha is 0.25.
        const float alpha = Clamp01(std::min(along, route.Length() - along) / ROAD_END_FADE);
        return Vertex{OnGround(point), {along, across}, Color::White().WithAlpha(alpha)};
    };
    // The last slab may reach past the end of the route, where the clamp holds alpha at 0. A
    // length of 10 ends with a slab from 9 to 10.5.
    for (float start = 0; start < route.Length(); start += SLAB_LENGTH) {
        const float end = start + SLAB_LENGTH;
        _slabs.push_back({edge(start, 0), edge(start, 1), edge(end, 1), edge(end, 0)});
    }
}

void PaintedRoad::Draw(DrawQueue& queue) {
    const Brush brush = MakeBrush();
    for (const auto& slab : _slabs) {
        // One corner stands for the whole slab. The width is added because other corners may be
        // nearer than this one.
        const float ahead = slab[0].position.z - queue.GetView().position.z;
        if (ahead > 0 && ahead < SIGHT + width) queue.AddQuads(brush, slab);
    }
}

}  // namespace glint
