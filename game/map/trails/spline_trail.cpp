/*
 * Builds a flat ribbon along a spline once, then moves its visible head by rewriting only vertex
 * colours. `InitializeTrail` must have run before anything shows: it makes the mesh and records
 * the distance of each cross-section, from which `UpdateMeshColors` computes the alpha. A camera
 * follower or a branch on the same object supplies the head's position.
 */
#include "map/trails/spline_trail.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type_builder.h"
#include "flight/curves/spline_base.h"
#include "flight/curves/spline_utils.h"
#include "map/trails/spline_trail_branch.h"
#include "map/trails/spline_trail_camera_follow.h"

namespace glint {
namespace {

// Each cut adds two vertices and, except for the first, two triangles that join it to the cut
// before. The third cut starts at vertex 4 and adds (2, 3, 4) and (3, 5, 4).
void AddCrossSection(Mesh& mesh, const Vec3& centre, const Vec3& halfWidth, float distance) {
    const int v = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {centre - halfWidth, centre + halfWidth});
    mesh.uv.insert(mesh.uv.end(), {{distance, 0}, {distance, 1}});
    mesh.colors.resize(mesh.vertices.size(), Color::Clear());
    if (v > 0) mesh.triangles.insert(mesh.triangles.end(), {v - 2, v - 1, v, v - 1, v + 1, v});
}

}  // namespace

// Walks in steps of one unit from `from` rounded down, so 12.7 starts at 12. On a path 50.5 long
// that never reaches the depth, the walk ends at 51 and is cut back to 50.5.
float DistanceAtDepth(const SplineBase& path, float z, float from) {
    float distance = std::floor(from);
    while (distance < path.Length() && path.PositionAtDistance(distance).z < z) ++distance;
    return std::min(distance, path.Length());
}

void SplineTrail::Describe(TypeBuilder<SplineTrail>& type) {
    type.Field("spline", &SplineTrail::spline)
        .Field("width", &SplineTrail::width)
        .Field("position", &SplineTrail::position)
        .Field("meshDensity", &SplineTrail::meshDensity)
        .Field("fadeOut", &SplineTrail::fadeOut)
        .Field("yOffset", &SplineTrail::yOffset)
        .Field("yOffsetAtDistance", &SplineTrail::yOffsetAtDistance);
}
GLINT_COMPONENT(SplineTrail);

Ref<SplineBase> SplineTrail::Spline() const { return spline ? spline : Get<SplineBase>(); }

void SplineTrail::OnStart() {
    // The position is brought up to date before the colours are computed; with neither component,
    // the one set in the scene is used.
    if (const auto follow = Get<SplineTrailCameraFollow>()) {
        follow->UpdateTrailPosition();
    } else if (const auto branch = Get<SplineTrailBranch>()) {
        branch->UpdateTrailPosition();
    }
    UpdateTrail();
}

void SplineTrail::InitializeTrail() {
    const SplineBase& curve = *Spline();
    const auto mesh = std::make_shared<Mesh>();
    distances.clear();
    const auto cutAt = [&](const CurvePlace& place, float distance) {
        const Vec3 lift(0, yOffset + yOffsetAtDistance.Evaluate(distance), 0);
        const Vec3 centre = SplineUtils::ToPlane({place.Point(), 0}, curve.plane) + lift;
        const Vec3 side =
            SplineUtils::ToPlane({place.section->GetNormalVectorAt(place.parameter) * width, 0}, curve.plane);
        AddCrossSection(*mesh, Object()->ToLocal(centre), glm::inverse(Object()->Rotation()) * side, distance);
        distances.push_back(distance);
    };

    const float turnBetweenCuts = 1 / meshDensity;
    // Starts full, so the first step makes a cut at distance 0.
    float turned = turnBetweenCuts;
    for (float distance = 0; distance < curve.Length(); ++distance) {
        const CurvePlace place = curve.GetParamAtDistancePrecise(distance);
        // Steps are one unit long, so curvature adds up directly as radians. At density 1.5 a cut
        // is due after 0.667 radians: a curvature of 0.1 gives one every seven steps, and a
        // straight stretch none.
        turned += place.section->GetCurvatureAt(place.parameter);
        if (turned < turnBetweenCuts) continue;
        cutAt(place, distance);
        turned = 0;
    }
    // The loop stops short of the full length, so the end of the curve gets its own cut.
    if (!curve.bezierCurves.empty()) cutAt({&curve.bezierCurves.back(), 1}, curve.Length());
    Get<MeshRenderer>()->mesh = mesh;
}

void SplineTrail::SetPosition(float share) {
    position = share;
    if (Object()->IsActive()) UpdateTrail();
}

void SplineTrail::UpdateTrail() {
    if (Spline()) UpdateMeshColors();
}

void SplineTrail::UpdateMeshColors() {
    const MeshPtr& mesh = Get<MeshRenderer>()->mesh;
    // Two vertices share one distance; a mesh with more colours than that covers would be read
    // past the end of `distances`.
    if (!mesh || mesh->colors.size() > 2 * distances.size()) return;
    const float length = Spline()->Length();
    // On a curve 100 long with position 0.5 and fade 0.1, alpha is 0 from 50 on, 0.5 at 45, and 1
    // up to 40.
    const float from = position * length, to = from - length * fadeOut;
    for (std::size_t v = 0; v < mesh->colors.size(); ++v)
        mesh->colors[v] = Color::White().WithAlpha(InverseLerp(from, to, distances[v / 2]));
}

}  // namespace glint
