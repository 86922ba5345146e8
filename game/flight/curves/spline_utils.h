/// Geometry on top of the curves: where lines cross them, where elements lie on them, and bending those to fit.
#pragma once

#include <cfloat>
#include <span>

#include "engine/render/assets.h"
#include "flight/curves/spline.h"

namespace glint {

class MeshRenderer;

struct IntersectionData {
    /// The point when there is no crossing at all.
    static constexpr Vec2 NOWHERE{0, FLT_MAX};

    /// Outside 0 to 1 when the line misses every section that was searched.
    float parameter = -1;
    Vec2 point = NOWHERE;
    /// The section on which the result lies, which may be a neighbour of the one asked.
    const BezierCurve* curve = nullptr;
};

namespace SplineUtils {

inline constexpr int MIN_SEGMENTS = 2;
inline constexpr int MAX_SEGMENTS = 8;
inline constexpr float SEGMENTS_PER_DEGREE = 1;
inline constexpr float COLLIDER_SEGMENT_FACTOR = 0.6f;

inline CubicCoeffs BidimensionalCubicCoeffs(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    return {p3 - p0 + 3.f * (p1 - p2), 3.f * ((p2 - p1) - (p1 - p0)), 3.f * (p1 - p0), p0};
}
inline Vec2 ParamToCartesian(const CubicCoeffs& c, float t) { return ((c[0] * t + c[1]) * t + c[2]) * t + c[3]; }
/// Turns a vector of the xy plane into that plane, or back.
Vec3 ToPlane(const Vec3& vector, SplineBase::Plane plane, bool inverse = false);

/// The roots of k[0] x³ + k[1] x² + k[2] x + k[3], unsorted. Those that are not real are -1; all are NaN when the
/// polynomial is constant.
std::array<float, 3> CubicRoots(const std::array<float, 4>& k);

/// For each root, the point in x and y and the parameter in z.
std::array<Vec3, 3> GetAllIntersectionsWithLine(const BezierCurve& curve, Vec2 point, Vec2 direction);
/// The crossing nearest to `point`. If it lies beyond the section, the search moves on along the spline, though never
/// back to the section numbered `sourceIndex`.
IntersectionData IntersectionWithLine(const BezierCurve& curve, Vec2 point, Vec2 direction, int sourceIndex = -1);
inline float IntersectionParamWithLine(const BezierCurve& curve, Vec2 point, Vec2 direction) {
    return IntersectionWithLine(curve, point, direction).parameter;
}
inline Vec2 IntersectionPointWithLine(const BezierCurve& curve, Vec2 point, Vec2 direction) {
    return IntersectionWithLine(curve, point, direction).point;
}
/// For a point on the curve; the largest float when it finds none.
float GetParameterFromPoint(const BezierCurve& curve, const Vec3& point);

/// 1 on the side of the curve to which the slot's piece points up, -1 on the other; 0 for an empty slot.
int GetSide(Vec2 position, const SplinePoint& curvePoint);
/// The nearest slot; 0 without a spline or slots.
int GetIndexFromPosition(Ref<Spline> spline, Vec2 position);

/// With `scaling`, the slots are stretched so that each section holds a whole number of them.
std::vector<SplinePoint> CalculatePiecePositions(SplineBase& spline, GameElement piece, float gap, bool scaling);
std::vector<SplinePoint> CalculatePiecePositions(SplineBase& spline, float width, float gap, bool scaling);

/// Replaces the object's sprite by a mesh, and its colliders by a polygon, that follow the curve through its slot.
/// With `duplicateMesh` it takes a copy of that shape, drawn for `duplicateSprite`, and its colliders stay.
void Bend(Ref<SceneObject> go, const SplinePoint& curvePoint, const MeshPtr& duplicateMesh = nullptr,
          const SpritePtr& duplicateSprite = nullptr);
/// A strip through the points that reaches as far as their normals to either side.
MeshPtr GenerateCurvedMesh(std::span<const Vec2> centralPoints, std::span<const Vec2> centralPointsNormals,
                           bool flipUvs);
std::vector<Vec2> GenerateCurvedPolygon(std::span<const Vec2> centralPoints,
                                        std::span<const Vec2> centralPointsNormals);
/// Maps a strip's texture coordinates back onto the unit square.
MeshPtr NormalizeTileUVs(MeshPtr mesh);
/// Gives the particles of the effect's children 1 and 2 the shape of a bent element, or else that of child 0.
void BendParticles(Ref<SceneObject> particle, Ref<MeshRenderer> filter, float scaleFactor, const Quat& rotation);

/// Drawing for developers.
bool& ShowSlideInfo();
void DrawBezierCurve(const BezierCurve& section, float step, SplineBase::Plane plane);
void DrawSlideInfo(Ref<Spline> spline, float redrawTime);

}  // namespace SplineUtils
}  // namespace glint
