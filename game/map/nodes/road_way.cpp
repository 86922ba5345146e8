#include "map/nodes/road_way.h"

#include "core/config/app_config.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/type_builder.h"
#include "flight/curves/spline_base.h"
#include "map/map_controller.h"
#include "map/nodes/level_node.h"
#include "map/streaming/flat_shaders.h"
#include "map/trails/spline_trail_branch.h"
#include "map/trails/spline_trail_camera_follow.h"

namespace glint {
namespace {

/// How far ahead of the camera the main ribbon's head runs. Pedestals are put up at 110, and must have no size then.
constexpr float RIBBON_LEAD = 111;
/// How far the main ribbon's head is past a fork when the branch's ribbon starts to grow, and when it is whole.
constexpr float BRANCH_GROWTH_START = 10, BRANCH_GROWTH_END = 45;
/// A branch's curve runs on past its last level, which only pops up once the unveiling's spark has passed it.
constexpr float BRANCH_RUN_OUT = 4;
/// The camera starts no further along a branch than this past its fork, which keeps the main road's next level in view.
constexpr float CAMERA_PAST_FORK = 10;

Route::Section RunOut(const Route::Section& last) {
    const Vec2 end = last[3], third = Normalized(end - last[2]) * (BRANCH_RUN_OUT / 3);
    return {end, end + third, end + 2.f * third, end + 3.f * third};
}

}  // namespace

void RoadWay::Describe(TypeBuilder<RoadWay>& type) {
    type.ExecutionOrder(-20)
        .Field("branch", &RoadWay::branch)
        .Required("pedestal", &RoadWay::pedestal)
        .Field("chest", &RoadWay::chest);
}
GLINT_COMPONENT(RoadWay);

void RoadWay::OnCreate() {
    const auto plan = Resources::Load<RoadPlan>("Road");
    branch == LevelIndex::MAIN_PATH ? LayMainRoad(*plan) : LayBranch(*plan);
    if (AppConfig::Instance()->Quality == QualityLevel::LOWEST) ChangeShaders(Object());
}

void RoadWay::LayMainRoad(const RoadPlan& plan) {
    Lay(plan.main, plan.main.route.Sections());
    const Ref<SplineBase> path = Get<SplineBase>();
    const float cameraZ = MapController::instance->mapCamera->Object()->Position().z;
    const Ref<SplineTrailCameraFollow> follow = Get<SplineTrailCameraFollow>();
    follow->startDistance = DistanceAtDepth(*path, cameraZ + RIBBON_LEAD, 0);
    follow->endDistance = path->Length();
    follow->Initialize(cameraZ);
}

void RoadWay::LayBranch(const RoadPlan& plan) {
    const auto way = std::ranges::find(plan.branches, branch, &RoadPlan::Way::branch);
    if (way == plan.branches.end()) return Log::Error("{}: no branch leaves level {}", Address(), branch);
    std::vector<Route::Section> sections = way->route.Sections();
    sections.push_back(RunOut(sections.back()));
    Lay(*way, sections);

    const float fork = plan.main.nodeDistances.at(branch - 1);
    const float furthest = plan.main.route.PointAt(fork).y + CAMERA_PAST_FORK;
    for (const Ref<LevelNode>& node : Object()->GetAllInChildren<LevelNode>())
        node->cameraExtraOffset = std::min(0.f, furthest - node->Object()->Position().z);

    const Ref<SplineTrailBranch> trail = Get<SplineTrailBranch>();
    trail->branch = branch;
    trail->startDistance = fork + BRANCH_GROWTH_START;
    trail->endDistance = fork + BRANCH_GROWTH_END;
    if (!chest) return;
    chest->SetPosition(OnGround(way->chest));
    trail->chestName = chest->Name();
}

void RoadWay::Lay(const RoadPlan::Way& way, std::vector<Route::Section> sections) {
    const Ref<SplineBase> path = Get<SplineBase>();
    std::vector<BezierCurve> curves;
    for (const auto& [p0, p1, p2, p3] : sections) curves.emplace_back(path, p0, p1, p2, p3);
    path->SetSections(std::move(curves));
    Get<SplineTrail>()->InitializeTrail();

    for (int number = 1; const float distance : way.nodeDistances) {
        const Ref<LevelNode> node = SceneObject::Create(fmt::format("Node {}", number), Object())->Add<LevelNode>();
        node->buttonPrefab = pedestal;
        node->branch = branch;
        node->number = number++;
        node->path = path;
        node->distance = distance;
        node->UpdateNodePosition();
    }
}

}  // namespace glint
