#include "tools/baker/outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glint::baker {
namespace {

struct Point {
    float x, y;
};

using Polygon = std::vector<Point>;

/// A texel of the smallest mip level covers a block of this many pixels a side, aligned with the picture's corner.
constexpr int BLOCK = 1 << ATLAS_MIP_LEVELS;
/// Filtering at that level reads a texel wherever it lies less than a texel from its centre: up to half a texel beyond
/// its block, and nearer for the larger levels. One more pixel leaves room for the renderer's rounding.
constexpr float REACH = BLOCK / 2 + 1;
/// Directions tried for each cut.
constexpr int DIRECTIONS = 360;
/// A cut that spares less than this share of the rectangle is not worth the renderer's work.
constexpr float LEAST_SHARE = 0.005f;

float Area(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        twice += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    }
    return std::abs(twice) / 2;
}

/// What of a convex polygon lies where `a * x + b * y <= c`.
Polygon Keep(const Polygon& polygon, const Cut& cut) {
    const auto side = [&](Point p) { return cut[2] - cut[0] * p.x - cut[1] * p.y; };
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float a = side(from), b = side(to);
        if (a >= 0) kept.push_back(from);
        if ((a < 0) != (b < 0)) {
            const float t = a / (a - b);
            kept.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    return kept;
}

/// The corners of every block whose smallest-level texel is not fully transparent, pushed out by the reach of
/// filtering: the leftmost and rightmost of each row of blocks are enough for the convex hull. The page repeats a
/// picture's edge pixels for a cell beyond it on each side, and on to a whole cell at the right and top.
std::vector<Point> ReadablePoints(const Bitmap& pixels) {
    const int columns = (pixels.width + BLOCK - 1) / BLOCK + 2, rows = (pixels.height + BLOCK - 1) / BLOCK + 2;
    std::vector<bool> holds(std::size_t(columns) * rows);
    for (int y = -BLOCK; y < (rows - 1) * BLOCK; ++y) {
        for (int x = -BLOCK; x < (columns - 1) * BLOCK; ++x) {
            if (pixels.At(std::clamp(x, 0, pixels.width - 1), std::clamp(y, 0, pixels.height - 1)).a == 0) continue;
            holds[std::size_t((y + BLOCK) / BLOCK) * columns + (x + BLOCK) / BLOCK] = true;
        }
    }
    std::vector<Point> points;
    for (int row = 0; row < rows; ++row) {
        const auto begin = holds.begin() + std::ptrdiff_t(row) * columns, end = begin + columns;
        const auto first = std::find(begin, end, true);
        if (first == end) continue;
        const auto last = std::find(std::make_reverse_iterator(end), std::make_reverse_iterator(begin), true);
        const float left = float((first - begin - 1) * BLOCK) - REACH;
        const float right = float((std::distance(begin, last.base()) - 1) * BLOCK) + REACH;
        const float bottom = float((row - 1) * BLOCK) - REACH, top = float(row * BLOCK) + REACH;
        points.insert(points.end(), {{left, bottom}, {left, top}, {right, bottom}, {right, top}});
    }
    return points;
}

}  // namespace

std::vector<Cut> FitCuts(const Bitmap& pixels, PixelRect visible) {
    if (visible.width <= 0 || visible.height <= 0) return {};
    // As the sprite draws it.
    constexpr float MARGIN = 1 << ATLAS_MIP_LEVELS;
    const float left = std::max(float(visible.x) - MARGIN, 0.f), bottom = std::max(float(visible.y) - MARGIN, 0.f);
    const float right = std::min(float(visible.x + visible.width) + MARGIN, float(pixels.width));
    const float top = std::min(float(visible.y + visible.height) + MARGIN, float(pixels.height));
    Polygon drawn{{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    const float whole = Area(drawn);

    const std::vector<Point> readable = ReadablePoints(pixels);
    std::vector<Cut> cuts;
    while (cuts.size() < MOST_CUTS) {
        Cut best{};
        float spared = 0;
        for (int i = 0; i < DIRECTIONS; ++i) {
            const float angle = float(i) * 2 * std::numbers::pi_v<float> / DIRECTIONS;
            const float a = std::cos(angle), b = std::sin(angle);
            float c = -INFINITY;
            for (const Point& p : readable) c = std::max(c, a * p.x + b * p.y);
            const Cut cut{a, b, c};
            if (const float gain = Area(drawn) - Area(Keep(drawn, cut)); gain > spared) {
                spared = gain;
                best = cut;
            }
        }
        if (spared < LEAST_SHARE * whole) break;
        drawn = Keep(drawn, best);
        cuts.push_back(best);
    }
    return cuts;
}

}  // namespace glint::baker
