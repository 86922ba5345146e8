/*
 * Adds slots and a second table to a chain of sections. `Refresh` lets the base work first, since
 * the slots are laid out from the length it measures, and the overridden `RefreshPoints` fills
 * both tables during that work. Each layout replaces the slots, so pointers to them do not outlive
 * a refresh.
 */
#include "flight/curves/spline.h"

#include "elements/game_element.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/type_builder.h"
#include "flight/curves/spline_utils.h"

namespace glint {

SplinePoint* SplinePoint::Neighbour(int offset) const {
    Spline& spline = *bezier->spline.As<Spline>();
    const int count = static_cast<int>(spline.piecePoints.size());
    // Adding the count keeps the remainder from going negative: with five slots, the one before
    // slot 0 is (0 - 1 + 5) % 5 = 4.
    const int neighbour = spline.closed ? (index + offset + count) % count : index + offset;
    return neighbour >= 0 && neighbour < count ? &spline.piecePoints[neighbour] : nullptr;
}

void Spline::Describe(TypeBuilder<Spline>& type) {
    type.Extends<SplineBase>()
        .Field("piece", &Spline::piece)
        .Field("pieceCount", &Spline::pieceCount)
        .Field("gap", &Spline::gap)
        .Field("distanceToSurface", &Spline::distanceToSurface);
}
GLINT_COMPONENT(Spline);

void Spline::Refresh() {
    SplineBase::Refresh();
    SetPiecePositions();
}

void Spline::RefreshPoints() {
    pointsArray.clear();
    pointsInConcaveSurface.clear();
    // One pass fills both tables, so a row index means the same place in either, as
    // `CalculateDistanceAtRadius` requires.
    for (const CurvePlace& place : RowPlaces()) {
        const Vec2 point = place.Point(), inward = place.section->GetConcaveNormalAt(place.parameter);
        AppendRow(pointsArray, point, place.parameter);
        AppendRow(pointsInConcaveSurface, point + inward * distanceToSurface, place.parameter);
    }
}

float Spline::CalculateDistanceAtRadius(float radius, int positionIndex) const {
    const float alongCentre = pointsArray[positionIndex].distance;
    if (distanceToSurface == 0) return alongCentre;
    const float shortening = alongCentre - pointsInConcaveSurface[positionIndex].distance;
    // The path shortens in proportion to its depth. With 10 along the centre, 9 along a surface
    // 0.15 away and a radius of 0.15, the ball's centre runs twice as deep and has slid 8.
    return alongCentre - (distanceToSurface + radius) * shortening / distanceToSurface;
}

void Spline::SetPiecePositions() {
    hasGap = gap != 0;
    piecePoints = pieceCount > 0 ? SplineUtils::CalculatePiecePositions(*this, length / pieceCount, 0, false)
                                 : SplineUtils::CalculatePiecePositions(*this, piece, gap, false);
}

void Spline::Mirror(const Vec3& mirrorScale) {
    SplineBase::Mirror(mirrorScale);
    // The base has only measured the lengths again; until this call the tables and slots still
    // describe the curve before mirroring.
    Refresh();
}

void Spline::Flip() {
    for (const Ref<SceneObject>& child : Object()->Children()) {
        child->SetLocalRotation(child->LocalRotation() * Euler(0, 0, 180));
    }
}

void Spline::DrawGizmos() {
    SplineBase::DrawGizmos();
    for (const SplinePoint& slot : piecePoints) {
        const Vec3 centre = PositionAtDistance(slot.distance), tick(Direction(slot.angle + 90) * 0.1f, 0);
        DebugLines::Add(centre - tick, centre + tick, {0.5f, 0.5f, 0.5f});
    }
    SplineUtils::DrawSlideInfo(this, 5);
}

}  // namespace glint
