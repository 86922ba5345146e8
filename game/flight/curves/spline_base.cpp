/*
 * Turns a chain of sections into lengths and a table of evenly spaced rows, and looks up places by
 * distance. The order matters: sections learn their owner, then they are measured, and then the
 * precise walk uses those lengths to place the rows. Quick lookups read the table, while precise
 * ones walk the curve again. Table points are local but distances are in the scene, so a change of
 * the object's scale calls for a new `Refresh`.
 */
#include "flight/curves/spline_base.h"

#include "engine/scene/type_builder.h"
#include "flight/curves/spline_utils.h"

namespace glint {
namespace {

constexpr int FINE_STEPS = 100;

/// Walks a section until `walked` passes `distance`, then back in finer steps. None if the section ends first.
std::optional<float> WalkSection(const BezierCurve& section, float step, double distance, double& walked) {
    CubicCoeffs coeffs = section.SceneCoeffs();
    coeffs[3] = {};
    Vec2 last;
    const auto strideTo = [&](float t) {
        const Vec2 point = SplineUtils::ParamToCartesian(coeffs, t);
        return glm::distance(std::exchange(last, point), point);
    };

    float t = 0;
    do {
        // `walked` comes in with the length of the sections before; a section that ends too soon
        // leaves its own length added, ready for the next one.
        if (t == 1) return std::nullopt;
        t = std::min(t + step, 1.f);
        walked += strideTo(t);
    } while (walked <= distance);

    // Undoes the overshoot in hundredths of a step. On a straight, evenly run section of length 1,
    // a step of 0.1 passes 0.25 at 0.3 and comes back to about 0.25.
    while (walked > distance) {
        t -= step / FINE_STEPS;
        if (t < 0) return 0;
        walked -= strideTo(t);
    }
    return t;
}

}  // namespace

void SplineBase::Describe(TypeBuilder<SplineBase>& type) {
    type.ExecutionOrder(-100)
        .Field("plane", &SplineBase::plane)
        .Field("closed", &SplineBase::closed)
        .Field("bezierCurves", &SplineBase::bezierCurves);
}
GLINT_COMPONENT(SplineBase);

void SplineBase::OnCreate() {
    if (pointsArray.empty() && !bezierCurves.empty()) SetSections(bezierCurves);
}

void SplineBase::SetSections(std::vector<BezierCurve> sections) {
    bezierCurves = std::move(sections);
    // The owner must be known before measuring, or the control points would be taken as scene
    // positions.
    for (BezierCurve& section : bezierCurves) section.spline = this;
    Refresh();
}

void SplineBase::Refresh() {
    RefreshSplineLength();
    RefreshPoints();
}

void SplineBase::RefreshSplineLength() {
    length = 0;
    for (BezierCurve& section : bezierCurves) length += static_cast<float>(section.CalculateLength());
}

void SplineBase::RefreshPoints() {
    pointsArray.clear();
    for (const CurvePlace& place : RowPlaces()) AppendRow(pointsArray, place.Point(), place.parameter);
}

std::vector<CurvePlace> SplineBase::RowPlaces() const {
    const int rows = SPLINE_POINTS * static_cast<int>(bezierCurves.size());
    std::vector<CurvePlace> places;
    // The last row falls on the full length: 50 rows over a length of 4.9 lie 0.1 apart.
    for (int i = 0; i < rows; ++i) places.push_back(GetParamAtDistancePrecise(length * i / (rows - 1)));
    return places;
}

void SplineBase::AppendRow(std::vector<SplineSample>& table, Vec2 scenePoint, float parameter) const {
    // Adds straight chords, so on a curve the last row's distance falls a little short of
    // `length`, and a lookup can land beyond the table.
    const float distance =
        table.empty() ? 0 : table.back().distance + glm::distance(ScenePoint(table.back().point), scenePoint);
    table.push_back({Object()->ToLocal({scenePoint, 0}), parameter, distance});
}

int SplineBase::IndexOf(const BezierCurve& section) const {
    return static_cast<int>(std::ranges::find(bezierCurves, section) - bezierCurves.begin());
}

std::size_t SplineBase::RowAfter(float distance) const {
    const std::size_t rows = pointsArray.size();
    // Even spacing makes the guess right or one too low. With 50 rows over a length of 49, 10.5
    // guesses row 10 and moves on to 11, while 40.5 gets 41 at once.
    const std::size_t row = std::min(static_cast<std::size_t>(distance / length * rows), rows - 1);
    return pointsArray[row].distance < distance ? row + 1 : row;
}

Vec3 SplineBase::PositionAtDistance(float distance) const {
    if (pointsArray.size() < 2) return {};
    const auto inScene = [this](Vec2 local) { return SplineUtils::ToPlane({ScenePoint(local), 0}, plane); };
    // Written this way round so that NaN also stops here and never becomes a row index.
    if (!(distance > 0)) return inScene(pointsArray.front().point);
    const std::size_t row = distance < length ? RowAfter(distance) : pointsArray.size();
    if (row == pointsArray.size()) return inScene(pointsArray.back().point);

    const SplineSample &from = pointsArray[row - 1], &to = pointsArray[row];
    return inScene(Lerp(from.point, to.point, InverseLerp(from.distance, to.distance, distance)));
}

CurvePlace SplineBase::GetParamAtDistance(float distance) const {
    if (!(distance > 0)) return {&bezierCurves.at(0), 0};
    if (distance >= length) return {&bezierCurves.at(bezierCurves.size() - 1), 1};

    const BezierCurve* section = &bezierCurves.front();
    for (double end = section->length; end < distance && section != &bezierCurves.back(); end += section->length) {
        ++section;
    }
    const std::size_t row = RowAfter(distance);
    if (row == pointsArray.size()) return {section, 1};

    const SplineSample &from = pointsArray[row - 1], &to = pointsArray[row];
    // The parameter falls back where a section begins. Between 0.98 and 0.02 the blend therefore
    // runs to 1.02, and a result above 1 is brought down by 1.
    const float wrap = from.parameter > to.parameter ? 1 : 0;
    const float parameter =
        Lerp(from.parameter, to.parameter + wrap, InverseLerp(from.distance, to.distance, distance));
    return {section, parameter > 1 ? parameter - 1 : parameter};
}

// A step of the parameter that covers no more than about a tenth of a unit.
float SplineBase::WalkingStep() const {
    const float scale = glm::length(Object()->WorldScale());
    if (scale > 10 || length > 100) return std::clamp(scale * length, BezierCurve::calculationStep, 0.001f);
    // A scale of 1 on all three axes counts as about 1.73, so a spline of length 5 takes steps
    // near 0.0115. A length of zero makes the step infinite, and `GetParamAtDistancePrecise` then
    // walks nothing.
    return std::max(1000 / scale / length, 1.f) * BezierCurve::calculationStep;
}

CurvePlace SplineBase::GetParamAtDistancePrecise(float distance) const {
    const float step = WalkingStep();
    double walked = 0;
    for (const BezierCurve& section : bezierCurves) {
        if (walked + section.length < distance) {
            walked += section.length;
        } else if (step < 1) {
            if (const auto parameter = WalkSection(section, step, distance, walked)) return {&section, *parameter};
        }
    }
    return {&bezierCurves.at(bezierCurves.size() - 1), 1};
}

Vec3 SplineBase::PositionAtDistancePrecise(float distance) const {
    return SplineUtils::ToPlane({GetParamAtDistancePrecise(distance).Point(), 0}, plane);
}

void SplineBase::Mirror(const Vec3& mirrorScale) {
    const float angle = Object()->WorldEuler().z;
    // For an object turned only about z, flipping x alone or y alone both reflect in the object's
    // own y axis. With no turn, a point (2, 1) from the pivot goes to (-2, 1), either directly or
    // by way of (2, -1) and a half turn.
    const Quat turn = Euler(0, 0, mirrorScale.x == -1 ? 2 * angle : -2 * (90 - angle));
    const Vec3 pivot = Object()->Position();
    const auto reflect = [&](Vec2& point) {
        point = Object()->ToLocal(pivot + turn * (mirrorScale * (Object()->ToWorld({point, 0}) - pivot)));
    };
    for (BezierCurve& section : bezierCurves) {
        for (Vec2* point : {&section.p0, &section.p1, &section.p2, &section.p3}) reflect(*point);
    }
    RefreshSplineLength();
}

void SplineBase::DrawGizmos() {
    // The step is at least 0.01, and 0.02 for a spline of length 5.
    const float step = std::max(1000 / length, 100.f) * BezierCurve::calculationStep;
    for (const BezierCurve& section : bezierCurves) SplineUtils::DrawBezierCurve(section, step, plane);
}

}  // namespace glint
