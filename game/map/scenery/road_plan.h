/// Where the road, its levels and its side branches lie. The nodes, the trails and the scenery all follow this plan.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace glint {

class Data;

/// Points of the plan are (x, z) on the ground.
inline Vec3 OnGround(Vec2 point) { return {point.x, 0, point.y}; }

/// A smooth way through a list of points.
class Route {
public:
    using Section = std::array<Vec2, 4>;

    Route() = default;
    /// Needs two points or more.
    explicit Route(const std::vector<Vec2>& through);

    /// The way as a chain of cubic Bezier sections.
    const std::vector<Section>& Sections() const { return _sections; }
    float Length() const { return _samples.back().distance; }
    /// Clamped to the two ends.
    Vec2 PointAt(float distance) const;
    /// The unit vector to a traveller's right.
    Vec2 RightAt(float distance) const;
    bool PassesWithin(float radius, Vec2 of) const;

private:
    struct Sample {
        Vec2 point;
        float distance;
    };
    struct Box {
        Vec2 low, high;
    };

    /// `distance` along the way, between the samples `to - 1` and `to`.
    Vec2 Between(std::size_t to, float distance) const;

    std::vector<Section> _sections;
    std::vector<Sample> _samples;
    /// By sample: the box around it and all samples after it, and so around the rest of the way from there.
    std::vector<Box> _rest;
};

/// An ellipse on the ground, written [x, z, radius across, radius along].
struct Oval {
    Vec2 centre, radii;

    static Oval FromData(const Data& data);
    /// 0 at the centre, 1 on the rim.
    float Reach(Vec2 point) const { return glm::length((point - centre) / radii); }
};

struct RoadPlan {
    struct Way {
        /// The main level that it leaves from; 0 for the main road.
        int branch = 0;
        Route route;
        /// How far along the route each level stands, the first level first.
        std::vector<float> nodeDistances;
    };

    struct SideBranch : Way {
        Vec2 chest;
        Oval meadow;  ///< The patch of summer around it.
    };

    Way main;
    std::vector<SideBranch> branches;

    /// The loader behind `Resources::Load<RoadPlan>`: reads data/<name>.json.
    static std::shared_ptr<RoadPlan> Load(const std::string& name);

    /// Whether any way passes, or any chest stands, that near to a point.
    bool IsTaken(Vec2 point, float radius) const;
};

}  // namespace glint
