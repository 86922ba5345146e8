/*
 * Keeps a list of lines in the world's services and draws them as ribbons of constant width on the
 * screen. Adding and drawing both go through `LiveLines`, which drops expired lines first.
 */
#include "engine/render/debug_lines.h"

#include <array>
#include <utility>

#include "engine/render/ribbon.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace glint::DebugLines {
namespace {

constexpr float WIDTH_IN_PIXELS = 1.5f;

struct Line {
    Vec3 from, to;
    Color color;
    int frame;
    double until;

    // The frame test keeps a line of zero seconds alive for the whole frame in which it was added,
    // although its time is already up.
    bool HasExpired() const { return frame != Time::FrameCount() && Time::PreciseNow() >= until; }
};

struct Lines {
    std::vector<Line> all;
    int sweptInFrame = 0;
};

/// Sweeps here, not only when drawing, so that a run without a screen does not pile lines up.
std::vector<Line>& LiveLines() {
    Lines& lines = World::Service<Lines>();
    // The exchange hands back the frame of the last sweep, so the list is searched once a frame
    // however many lines are added.
    if (std::exchange(lines.sweptInFrame, Time::FrameCount()) != Time::FrameCount()) {
        std::erase_if(lines.all, [](const Line& line) { return line.HasExpired(); });
    }
    return lines.all;
}

}  // namespace

void Add(Vec3 from, Vec3 to, Color color, float seconds) {
    LiveLines().push_back({from, to, color, Time::FrameCount(), Time::PreciseNow() + seconds});
}

void AddCircle(Vec3 centre, float radius, Color color) {
    constexpr float SIDE_DEGREES = 30;
    const auto corner = [&](float angle) { return centre + Vec3(Direction(angle) * radius, 0); };
    for (float angle = 0; angle < 360; angle += SIDE_DEGREES) Add(corner(angle), corner(angle + SIDE_DEGREES), color);
}

void Draw(DrawQueue& queue) {
    for (const Line& line : LiveLines()) {
        const auto end = [&](Vec3 point) {
            // Worked out for each end by itself, because in perspective a pixel spans more of the
            // world farther away.
            return RibbonPoint{point, WIDTH_IN_PIXELS * queue.GetView().UnitsPerPixel(point), line.color, 0};
        };
        AddRibbon(queue, {}, std::array{end(line.from), end(line.to)});
    }
}

}  // namespace glint::DebugLines
