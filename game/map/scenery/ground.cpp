#include "map/scenery/ground.h"

#include "engine/scene/type_builder.h"
#include "map/scenery/road_plan.h"

namespace glint {
namespace {

/// Just beyond the horizon that the land's shaders make.
constexpr float SIGHT = 132;
/// Close together where the ground bends.
constexpr std::array<float, 14> RINGS{0, 30, 45, 60, 75, 92, 100, 106, 112, 116, 120, 124, 128, SIGHT};
constexpr int SPOKES = 33;
constexpr float FAN_DEGREES = 110;

constexpr float SLAB_LENGTH = 1.5f;
constexpr float ROAD_END_FADE = 4;

}  // namespace

GLINT_COMPONENT(Ground);

void Ground::OnCreate() {
    _fan.resize(RINGS.size() * SPOKES);
    for (int corner = 0; corner + SPOKES < std::ssize(_fan); ++corner) {
        if (corner % SPOKES == SPOKES - 1) continue;
        const int beyond = corner + SPOKES;
        _triangles.insert(_triangles.end(), {corner, corner + 1, beyond, corner + 1, beyond + 1, beyond});
    }
}

void Ground::Draw(DrawQueue& queue) {
    const Vec3 eye = queue.GetView().position;
    for (int spoke = 0; spoke < SPOKES; ++spoke) {
        const Vec2 outwards = Direction(90 + FAN_DEGREES * (float(spoke) / (SPOKES - 1) - 0.5f));
        for (std::size_t ring = 0; ring < RINGS.size(); ++ring) {
            const Vec2 point = Vec2(eye.x, eye.z) + outwards * RINGS[ring];
            _fan[ring * SPOKES + spoke] = {OnGround(point), point};
        }
    }
    queue.Add(MakeBrush(), _fan, _triangles);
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
        const float alpha = Clamp01(std::min(along, route.Length() - along) / ROAD_END_FADE);
        return Vertex{OnGround(point), {along, across}, Color::White().WithAlpha(alpha)};
    };
    for (float start = 0; start < route.Length(); start += SLAB_LENGTH) {
        const float end = start + SLAB_LENGTH;
        _slabs.push_back({edge(start, 0), edge(start, 1), edge(end, 1), edge(end, 0)});
    }
}

void PaintedRoad::Draw(DrawQueue& queue) {
    const Brush brush = MakeBrush();
    for (const auto& slab : _slabs) {
        const float ahead = slab[0].position.z - queue.GetView().position.z;
        if (ahead > 0 && ahead < SIGHT + width) queue.AddQuads(brush, slab);
    }
}

}  // namespace glint
