// The curves drawn as debug lines, for whoever is shaping one.
#include "engine/render/debug_lines.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "flight/curves/spline_utils.h"

namespace glint::SplineUtils {
namespace {

// State shared by the calls to `DrawSlideInfo`, kept as a service of the world.
struct SlideDrawing {
    bool showSlideInfo = false;
    /// Every spline is drawn once without waiting; the round ends when the first comes up again.
    bool redraw = true;
    Ref<Spline> redrawStartedAt;
};

Color ColorOf(const SplineBase& spline) {
    if (dynamic_cast<const Spline*>(&spline)) return spline.closed ? Color{0.4f, 1, 1} : Color::Bytes(255, 251, 205);
    return spline.closed ? Color{0.4f, 0.4f, 1} : Color::White();
}

// Joins neighbouring points, in alternating colours so that the single steps can be told apart.
// Writing `row + 1 < size` rather than `row < size - 1` matters for an empty list, where the
// unsigned subtraction would wrap.
void DrawRows(const Spline& spline, const std::vector<SplineSample>& rows, float seconds) {
    const auto place = [&](std::size_t row) { return ToPlane({spline.ScenePoint(rows[row].point), 0}, spline.plane); };
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        DebugLines::Add(place(row), place(row + 1), row % 2 ? Color{0, 0, 1} : Color::Bytes(255, 235, 4), seconds);
    }
}

}  // namespace

// Hands out a reference, so callers switch the drawing by assigning to it.
bool& ShowSlideInfo() { return World::Service<SlideDrawing>().showSlideInfo; }

// `step` is in curve parameter, not length, and must be above 0 or the loop wouldn't end.
void DrawBezierCurve(const BezierCurve& section, float step, SplineBase::Plane plane) {
    const SplineBase& spline = *section.spline;
    const auto place = [&](float t) { return ToPlane({section.GetPoint(t), spline.Object()->Position().z}, plane); };
    for (float t = step; t < 1; t += step) DebugLines::Add(place(t - step), place(t), ColorOf(spline));
}

// With splines A, B and C, the first calls draw all three at once and remember A. When A comes
// again the round is over, and from then on each waits `redrawTime` after its own last drawing.
void DrawSlideInfo(Ref<Spline> spline, float redrawTime) {
    SlideDrawing& drawing = World::Service<SlideDrawing>();
    if (spline && drawing.redrawStartedAt == spline) {
        drawing.redrawStartedAt = nullptr;
        drawing.redraw = false;
    }
    if (!spline || spline->pointsArray.empty() || !drawing.showSlideInfo) return;
    if (!drawing.redraw && Time::Real() - spline->drawedTime < redrawTime) return;

    // The lines live as long as the wait until the next drawing, so new ones replace them as they
    // expire.
    DrawRows(*spline, spline->pointsArray, redrawTime);
    DrawRows(*spline, spline->pointsInConcaveSurface, redrawTime);
    spline->drawedTime = Time::Real();
    if (drawing.redraw && !drawing.redrawStartedAt) drawing.redrawStartedAt = spline;
}

}  // namespace glint::SplineUtils
