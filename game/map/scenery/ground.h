/// The map's endless ground and the ways painted on it. Both draw only what lies between the camera and the horizon.
#pragma once

#include <optional>

#include "engine/render/draw_queue.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"

namespace glint {

class Route;
struct RoadPlan;

/// A fan that spreads from under the camera. Its texture coordinates are the world's x and z.
class Ground final : public Renderer {
public:
    void Draw(DrawQueue& queue) override;
    /// The lowest height above the level, in degrees as the sky measures it (the angle in the plane of the view's
    /// up and forward), at which the far edge of the ground shows across the view. The ground is one surface from under
    /// the camera to that edge, so every pixel beneath it is ground. None where the ground is not drawn in the view.
    std::optional<float> LowestEdgeIn(const View& view) const;

private:
    void OnCreate() override;

    std::vector<Vertex> _fan;
    std::vector<int> _triangles;
};

/// Texture coordinates run along it in world units, and across it from 0 to 1.
class PaintedRoad final : public Renderer {
public:
    Asset<RoadPlan> plan;
    bool branches = false;  ///< Paints the side branches in place of the main road.
    float width = 6;

    static void Describe(TypeBuilder<PaintedRoad>& type);
    void Draw(DrawQueue& queue) override;

private:
    void OnCreate() override;
    void Pave(const Route& route);

    std::vector<std::array<Vertex, 4>> _slabs;
};

}  // namespace glint
