/// A spline of the board: a row of slots for identical elements, and the inner surface along which a ball slides.
#pragma once

#include "flight/curves/spline_base.h"

namespace glint {

class CollisionableObject;
enum class GameElement;

/// One slot along a `Spline`. It lasts until the spline's slots are laid out again.
struct SplinePoint {
    int index = 0;
    /// The section on which its centre lies.
    const BezierCurve* bezier = nullptr;
    /// Of the tangent, in degrees from +x.
    float angle = 0;
    float stretch = 1;
    /// Of its centre, from the start of the spline.
    float distance = 0;
    /// Set by the element when it learns its slot.
    Ref<CollisionableObject> piece = nullptr;

    /// These wrap round on a closed spline, and are null at the ends of an open one.
    SplinePoint* Previous() const { return Neighbour(-1); }
    SplinePoint* Next() const { return Neighbour(1); }

private:
    SplinePoint* Neighbour(int offset) const;
};

class Spline final : public SplineBase {
public:
    /// The kind laid along it, whose width spaces the slots.
    GameElement piece{};
    /// The free length between neighbours. With any gap they form no chain, and no ball slides along them.
    float gap = 0;
    bool hasGap = false;
    /// Above 0, exactly that many slots share the length evenly, whatever the width of `piece`.
    int pieceCount = 0;
    std::vector<SplinePoint> piecePoints;
    /// Half the height of the elements. The table below is built from it, so a file should give it.
    float distanceToSurface = 0.15f;
    /// Row for row, `pointsArray` moved to the surface on the concave side.
    std::vector<SplineSample> pointsInConcaveSurface;
    /// The real time at which its tables were last drawn for a developer.
    float drawedTime = 0;

    static void Describe(TypeBuilder<Spline>& type);

    /// How far the centre of a ball of that radius has slid along the concave surface when it reaches that row.
    float CalculateDistanceAtRadius(float radius, int positionIndex) const;
    void SetPiecePositions();
    /// Turns every child half round.
    void Flip();

    void DrawGizmos() override;
    void Mirror(const Vec3& mirrorScale) override;
    void RefreshPoints() override;

private:
    void Refresh() override;
};

}  // namespace glint
