/// Lays out one way of the road's plan when the map is created: its curve, its ribbon, its nodes and its chest.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "map/scenery/road_plan.h"

namespace glint {

class SplineBase;

/// Its object lies at the origin, with a `SplineBase`, a `SplineTrail`, and the trail's driver for that kind of way.
class RoadWay final : public Component {
public:
    /// The main level that it leaves from; 0 for the main road.
    int branch = 0;
    Template pedestal;
    /// Moved to where the plan has this branch's chest.
    Ref<SceneObject> chest;

    static void Describe(TypeBuilder<RoadWay>& type);

private:
    void OnCreate() override;
    void LayMainRoad(const RoadPlan& plan);
    void LayBranch(const RoadPlan& plan);
    void Lay(const RoadPlan::Way& way, std::vector<Route::Section> sections);
};

}  // namespace glint
