/*
 * Cuts a counter-clockwise polygon into triangles by clipping ears, then joins neighbours back
 * together while the result stays convex and within the corner limit. Pieces carry exact copies of
 * the input's corners, and joining relies on that, as it finds shared edges by plain equality.
 */
#include "engine/physics/convex_pieces.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/physics/outline.h"

namespace glint {
namespace {

using Polygon = std::vector<Vec2>;

constexpr float STRAIGHT = 1e-6f;
constexpr float SLIVER_AREA = 1e-5f;

Vec2 At(const Polygon& polygon, size_t index) { return polygon[index % polygon.size()]; }
Vec2 Before(const Polygon& polygon, size_t index) { return At(polygon, index + polygon.size() - 1); }

// Twice the signed area of the corner's triangle, positive for a left turn: (0,0), (1,0), (1,1)
// gives 1 at the middle corner.
float TurnAt(const Polygon& polygon, size_t corner) {
    return Cross(polygon[corner] - Before(polygon, corner), At(polygon, corner + 1) - polygon[corner]);
}

bool IsEar(const Polygon& polygon, size_t corner) {
    const Vec2 a = Before(polygon, corner), b = polygon[corner], c = At(polygon, corner + 1);
    // The ear's own corners are excluded by value, so another corner at the same place does not
    // block it. A point on the diagonal, or a hair beyond it, does.
    return TurnAt(polygon, corner) > STRAIGHT && std::ranges::none_of(polygon, [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= -STRAIGHT;
           });
}

/// Cutting along the shortest diagonal first slices a bent strip across, not lengthwise.
std::optional<size_t> ShortestEar(const Polygon& polygon) {
    std::optional<size_t> best;
    float shortest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const float diagonal = glm::distance(Before(polygon, i), At(polygon, i + 1));
        if (diagonal < shortest && IsEar(polygon, i)) {
            shortest = diagonal;
            best = i;
        }
    }
    return best;
}

std::vector<Polygon> Triangles(Polygon polygon) {
    std::vector<Polygon> triangles;
    while (polygon.size() >= 3) {
        const std::optional<size_t> ear = ShortestEar(polygon);
        // What is left is straight or knotted, so it is dropped and the triangles cut so far are
        // kept.
        if (!ear) break;
        triangles.push_back({Before(polygon, *ear), polygon[*ear], At(polygon, *ear + 1)});
        polygon.erase(polygon.begin() + static_cast<long>(*ear));
    }
    return triangles;
}

/// The two pieces as one, if they share an edge and stay convex without it.
std::optional<Polygon> Joined(const Polygon& a, const Polygon& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) {
            // Both pieces run counter-clockwise, so they pass along a shared edge in opposite
            // directions.
            if (a[i] != At(b, j + 1) || At(a, i + 1) != b[j]) continue;
            Polygon both;
            for (size_t k = 1; k < a.size(); ++k) both.push_back(At(a, i + k));
            for (size_t k = 1; k < b.size(); ++k) both.push_back(At(b, j + k));
            // Only the two ends of the removed edge change their turn, and they land at 0 and
            // `a.size() - 1`: for two triangles, corners 0 and 2 of four.
            if (TurnAt(both, 0) >= 0 && TurnAt(both, a.size() - 1) >= 0) return both;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool JoinOnePair(std::vector<Polygon>& pieces, size_t maxCorners) {
    for (auto a = pieces.begin(); a != pieces.end(); ++a) {
        for (auto b = a + 1; b != pieces.end(); ++b) {
            // The two shared corners count once.
            if (a->size() + b->size() - 2 > maxCorners) continue;
            if (auto both = Joined(*a, *b)) {
                *a = std::move(*both);
                pieces.erase(b);
                // Erasing invalidates the iterators, so the caller starts the search afresh. Each
                // join leaves one piece fewer, which ends its loop.
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::vector<Polygon> ConvexPieces(Polygon polygon, size_t maxCorners) {
    std::vector<Polygon> pieces = Triangles(std::move(polygon));
    while (JoinOnePair(pieces, maxCorners)) {
    }
    // Done after joining, so that a thin triangle can first become part of a neighbour.
    std::erase_if(pieces, [](const Polygon& piece) { return SignedArea(piece) < SLIVER_AREA; });
    return pieces;
}

}  // namespace glint
