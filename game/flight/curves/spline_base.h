/// A chain of Bezier sections in one plane, with a table that finds places along it by distance.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "flight/curves/bezier_curve.h"

namespace glint {

/// A place on a spline. The section lasts until the spline is given new ones.
struct CurvePlace {
    const BezierCurve* section = nullptr;
    float parameter = 0;

    Vec2 Point() const { return section->GetPoint(parameter); }
};

/// A row of a spline's table.
struct SplineSample {
    Vec2 point;           ///< Local to the spline.
    float parameter = 0;  ///< Within its section; it falls back to 0 where the next section begins.
    float distance = 0;   ///< Along the rows, in the scene.
};

/// A file gives the sections. Lengths, tables and slots are worked out on creation, ahead of other components.
class SplineBase : public Component {
public:
    enum class Plane { XY, XZ, YZ };
    /// Its start and its end.
    enum class EndPoint { RED, GREEN };

    /// Table rows for each section.
    static constexpr int SPLINE_POINTS = 50;

    Plane plane = Plane::XY;
    bool closed = false;
    std::vector<BezierCurve> bezierCurves;
    /// Evenly spaced from end to end.
    std::vector<SplineSample> pointsArray;
    float length = 0;

    static void Describe(TypeBuilder<SplineBase>& type);

    /// Adopts the sections, and works out all that follows from them.
    void SetSections(std::vector<BezierCurve> sections);

    float Length() const { return length; }
    /// Constant time, from the table; clamped at the ends.
    Vec3 PositionAtDistance(float distance) const;
    /// Found by walking the sections: exact, and slow.
    Vec3 PositionAtDistancePrecise(float distance) const;
    /// Constant time. At the very border of two sections, the parameter may belong to the other one.
    CurvePlace GetParamAtDistance(float distance) const;
    CurvePlace GetParamAtDistancePrecise(float distance) const;

    /// Before the turn into `plane`.
    Vec2 ScenePoint(Vec2 local) const { return Object()->ToWorld({local, 0}); }
    int IndexOf(const BezierCurve& section) const;

    virtual void DrawGizmos();
    /// Reflects the control points about the object's position; each axis of the scale is 1 or -1.
    virtual void Mirror(const Vec3& mirrorScale);
    virtual void RefreshSplineLength();
    virtual void RefreshPoints();

protected:
    void OnCreate() override;
    /// Works out all that follows from the sections.
    virtual void Refresh();
    /// Where the rows of a table lie.
    std::vector<CurvePlace> RowPlaces() const;
    void AppendRow(std::vector<SplineSample>& table, Vec2 scenePoint, float parameter) const;

private:
    /// The first row at or beyond a distance that lies on the spline; past the table if there is none.
    std::size_t RowAfter(float distance) const;
    float WalkingStep() const;
};

}  // namespace glint
