/*
 * Collects the triangles of one view and groups them into as few batches as the painting order
 * allows. After `Begin`, each shape has its vertices moved into world space, is dropped if it lies
 * out of sight, and otherwise puts its indices into a batch that `BatchFor` picks. Vertices share
 * one buffer, while indices stay in a list per batch, `_contents[i]` belonging to `_batches[i]`,
 * until `Seal` joins them. `CoversView` reads the joined indices, so it must come after `Seal`.
 * Clips and opacity affect what is added while they are set.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"

namespace glint {
namespace {

/// Filtering spreads a picture beyond its last pixel, by up to a texel of the smallest mip level.
constexpr float TRIM_MARGIN_PIXELS = 1 << ATLAS_MIP_LEVELS;

/// A sprite that covers fewer pixels of the view is drawn whole, which spares the renderer clipping where little is
/// to be spared.
constexpr float LEAST_PIXELS_TO_CUT = 4096;

/// At most this many of a picture's pixels to one of the screen's, the sprite shader reads its full-size level alone:
/// short of the half step at which the next level would be chosen.
constexpr float FULL_SIZE_TEXELS_PER_PIXEL = 1.35f;

const Material& MaterialOf(const Brush& brush) { return brush.material ? *brush.material : *Material::Default(); }

/// How far inside a rectangle's edges a pixel's centre must lie to count as painted, so that the renderer's rounding
/// cannot leave it out.
constexpr float COVERAGE_MARGIN_PIXELS = 1.f / 16;
/// Beyond this many rectangles, a view is not worth the count.
constexpr std::size_t MOST_COVERING_RECTANGLES = 64;

/// Whether the rectangles, of whole pixels given by their first and one past their last column and row, leave no
/// pixel of the area uncovered.
bool CoverArea(const std::vector<glm::ivec4>& rectangles, glm::ivec2 area) {
    // The edges of all rectangles cut the area into a grid in which a rectangle holds a cell
    // wholly or not at all, so one test per cell is enough. In an area of 10 by 10, columns 0 to 6
    // and 6 to 10 give two cells, both held.
    std::vector<int> xs{0, area.x}, ys{0, area.y};
    for (const glm::ivec4& r : rectangles) {
        xs.insert(xs.end(), {r.x, r.z});
        ys.insert(ys.end(), {r.y, r.w});
    }
    for (std::vector<int>* edges : {&xs, &ys}) {
        std::ranges::sort(*edges);
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        // Zero and the area's own size are among the edges, so no cell lies half outside.
        if (xs[i] < 0 || xs[i + 1] > area.x) continue;
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            if (ys[j] < 0 || ys[j + 1] > area.y) continue;
            const auto holds = [&](const glm::ivec4& r) {
                return r.x <= xs[i] && xs[i + 1] <= r.z && r.y <= ys[j] && ys[j + 1] <= r.w;
            };
            if (std::ranges::none_of(rectangles, holds)) return false;
        }
    }
    return true;
}

PixelRect Overlap(PixelRect a, PixelRect b) {
    const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a size of zero, never a negative one.
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

}  // namespace

void DrawQueue::Begin(const View& view) {
    _view = view;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // The lists are emptied but not thrown away, so their memory serves the next view. There may
    // thus be more contents than batches.
    for (Contents& contents : _contents) {
        contents.indices.clear();
        contents.footprints.clear();
    }
    _clips.clear();
    _opacity = 1;
}

void DrawQueue::Add(const Brush& brush, std::span<const Vertex> vertices, std::span<const int> indices,
                    const Mat4& toWorld) {
    if (indices.empty()) return;
    // Tested before anything is appended, so a bad index leaves the queue as it was.
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= std::ssize(vertices); })) {
        throw std::out_of_range("a triangle names a vertex that does not exist");
    }
    // The caller's indices count from its own first vertex; this is where that vertex will stand
    // in the shared buffer.
    const auto base = std::uint32_t(_vertices.size());
    if (!AddVertices(brush, vertices, toWorld)) return;
    // Indices left over from the last full triangle are dropped: of 8, the first 6 are used.
    const auto whole = indices.first(indices.size() / 3 * 3);
    auto& batch = BatchFor(brush, base, whole.size());
    for (const int index : whole) batch.push_back(base + index);
}

void DrawQueue::AddQuads(const Brush& brush, std::span<const Vertex> vertices, const Mat4& toWorld) {
    const auto base = std::uint32_t(_vertices.size());
    const auto quads = std::uint32_t(vertices.size() / 4);
    if (quads == 0 || !AddVertices(brush, vertices, toWorld)) return;
    auto& batch = BatchFor(brush, base, quads * 6);
    for (std::uint32_t corner = base; corner < base + quads * 4; corner += 4) {
        // Corners must come in order round the quad, as the two triangles share the diagonal from
        // the first to the third. `CoversView` looks for this pattern of six indices.
        batch.insert(batch.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
}

void DrawQueue::AddSprite(Brush brush, const Sprite& sprite, Rect area, Color color, const Mat4& toWorld) {
    if (color.a * _opacity <= 0 || sprite.visible.Width() <= 0) return;
    brush.texture = sprite.texture.get();
    brush.opaque = sprite.opaque && color.a >= 1;
    brush.fullSize = ShowsFullSize(sprite, area, toWorld) && MaterialOf(brush).GetShader()->keepsOpacity;

    // From pixels to fractions of the picture. The margin is 8 pixels, so a picture 64 wide whose
    // visible part runs from 0.25 to 0.75 is drawn from 0.125 to 0.875.
    const Vec2 margin = TRIM_MARGIN_PIXELS / sprite.TextureRect().Size();
    // A shader that paints beyond the picture's visible part needs the whole rectangle.
    const bool trim = !MaterialOf(brush).GetShader()->paintsMargins;
    const Vec2 low = trim ? glm::max(sprite.visible.min - margin, 0.f) : Vec2(0);
    const Vec2 high = trim ? glm::min(sprite.visible.max + margin, 1.f) : Vec2(1);

    const Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    const bool cut = trim && MaterialOf(brush).GetShader()->cuts && !sprite.cuts.empty() &&
                     PixelsCovered(area, corners, toWorld) >= LEAST_PIXELS_TO_CUT;
    const auto corner = [&](Vec2 at) {
        Vertex vertex{{area.min + area.Size() * at, 0}, sprite.UvAt(at), color, at};
        if (cut) {
            for (std::size_t i = 0; i < sprite.cuts.size() && i < MOST_CUTS; ++i) {
                // Negative beyond the cut. The value changes evenly across the sprite, so
                // interpolating between the corners gives the right one at each pixel.
                vertex.cuts[int(i)] = sprite.cuts[i].z - glm::dot(Vec2(sprite.cuts[i]), at);
            }
        }
        return vertex;
    };
    const Vertex vertices[] = {corner(corners[0]), corner(corners[1]), corner(corners[2]), corner(corners[3])};
    AddQuads(brush, vertices, toWorld);
}

float DrawQueue::PixelsCovered(Rect area, std::span<const Vec2, 4> corners, const Mat4& toWorld) const {
    const Mat4 toClip = _view.worldToClip * toWorld;
    std::array<Vec2, 4> at;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec4 clip = toClip * Vec4(area.min + area.Size() * corners[i], 0, 1);
        if (clip.w <= 0) return std::numeric_limits<float>::max();  // Reaching behind the eye: large, at least.
        // Without the usual shift to the view's corner, which would not change the area.
        at[i] = Vec2(clip) / clip.w * 0.5f * _view.pixelSize;
    }
    float twice = 0;
    // The shoelace formula: `j` trails one corner behind `i` and starts at the last, which closes
    // the outline. A rectangle of 100 by 50 pixels sums to 10000, so 5000. The sign depends on the
    // direction of the corners and is dropped.
    for (std::size_t i = 0, j = 3; i < 4; j = i++) twice += at[j].x * at[i].y - at[i].x * at[j].y;
    return std::abs(twice) / 2;
}

bool DrawQueue::ShowsFullSize(const Sprite& sprite, Rect area, const Mat4& toWorld) const {
    // In perspective the scale differs from place to place, so one answer would not hold for the
    // whole sprite. Below, an orthographic `w` of 1 also spares the division.
    if (!_view.orthographic) return false;
    const Mat4 toPixels = _view.worldToClip * toWorld;
    const auto at = [&](Vec2 point) { return Vec2(toPixels * Vec4(point, 0, 1)) * 0.5f * _view.pixelSize; };
    const Vec2 corner = at(area.min);
    const Vec2 across = at({area.max.x, area.min.y}) - corner, up = at({area.min.x, area.max.y}) - corner;
    const float determinant = across.x * up.y - across.y * up.x;
    // Seen edge-on or shrunk to nothing, the picture has no inverse map to the screen.
    if (std::abs(determinant) < 1e-6f) return false;
    // The inverse of the map from the picture to the screen gives its pixels per pixel along each axis of the screen.
    const Vec2 texels = sprite.TextureRect().Size() / determinant;
    const Vec2 alongX = Vec2(up.y, -across.y) * texels, alongY = Vec2(-up.x, across.x) * texels;
    // The more tightly packed axis decides. A picture 200 pixels wide and high drawn at 160 gives
    // 1.25 and passes; drawn at 100 it gives 2 and does not.
    return std::max(glm::length(alongX), glm::length(alongY)) <= FULL_SIZE_TEXELS_PER_PIXEL;
}

void DrawQueue::PushClip(Rect area, const Mat4& toWorld) {
    // Starts inside out, so that the first corner sets both. A turned area ends up as the upright
    // rectangle round its four corners.
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const float x : {area.min.x, area.max.x}) {
        for (const float y : {area.min.y, area.max.y}) {
            const Vec4 clip = _view.worldToClip * toWorld * Vec4(x, y, 0, 1);
            // The floor under `w` avoids dividing by zero or a negative number for corners at or
            // behind the eye, and the clamp keeps the result within the view.
            const Vec2 fraction = glm::clamp(Vec2(clip) / std::max(clip.w, 1e-6f) * 0.5f + 0.5f, 0.f, 1.f);
            low = glm::min(low, glm::round(fraction * _view.pixelSize));
            high = glm::max(high, glm::round(fraction * _view.pixelSize));
        }
    }
    PushClip({int(low.x), int(low.y), int(high.x - low.x), int(high.y - low.y)});
}

void DrawQueue::PushClip(PixelRect pixels) {
    // Cut down to the clip around it, so the last entry alone says what may be seen.
    _clips.push_back(_clips.empty() ? pixels : Overlap(pixels, _clips.back()));
}

bool DrawQueue::AddVertices(const Brush& brush, std::span<const Vertex> vertices, const Mat4& toWorld) {
    const bool mayMove = MaterialOf(brush).GetShader()->movesVertices;
    const std::size_t first = _vertices.size();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Taken after the insertion, which may move the buffer.
    const std::span<Vertex> added = std::span(_vertices).subspan(first);
    for (Vertex& vertex : added) {
        vertex.position = toWorld * Vec4(vertex.position, 1);
        vertex.color.a *= _opacity;
    }

    // Where the shader moves vertices, their final place is unknown here, so such shapes are kept
    // whatever their position.
    if (mayMove || !IsOutOfSight(added)) return true;
    // Takes the vertices back off the end, so that the next shape's base index fits the buffer
    // again.
    _vertices.resize(first);
    return false;
}

bool DrawQueue::IsOutOfSight(std::span<const Vertex> vertices) const {
    Vec2 low(-1), high(1);
    if (!_clips.empty()) {
        const PixelRect& clip = _clips.back();
        // From pixels to the range -1 to 1: a clip that starts at pixel 200 of 800 has its left
        // side at -0.5.
        low = Vec2(clip.x, clip.y) / _view.pixelSize * 2.f - 1.f;
        high = low + Vec2(clip.width, clip.height) / _view.pixelSize * 2.f;
    }
    // One bit for each side of the view. Combining the vertices with "and" leaves the sides that
    // all of them are beyond. One vertex to the left (1) and one above (8) leave 0, so the shape
    // is kept, even if it in fact passes by a corner.
    unsigned sidesAllAreBeyond = ~0u;
    for (const Vertex& vertex : vertices) {
        const Vec4 p = _view.worldToClip * Vec4(vertex.position, 1);
        // Comparing with multiples of `w` instead of dividing keeps the test right for points
        // behind the eye.
        sidesAllAreBeyond &= (p.x < low.x * p.w) | (p.x > high.x * p.w) << 1 | (p.y < low.y * p.w) << 2 |
                             (p.y > high.y * p.w) << 3 | (p.z < -p.w) << 4 | (p.z > p.w) << 5;
        if (!sidesAllAreBeyond) return false;
    }
    return true;
}

Rect DrawQueue::Footprint(const Brush& brush, std::span<const Vertex> vertices) const {
    constexpr float FAR = std::numeric_limits<float>::max();
    // Without a position to rely on, the footprint is boundless, so it overlaps the others and the
    // painting order is kept strictly.
    if (!_view.orthographic || MaterialOf(brush).GetShader()->movesVertices) return {Vec2(-FAR), Vec2(FAR)};
    Rect footprint{Vec2(FAR), Vec2(-FAR)};
    for (const Vertex& vertex : vertices) {
        const Vec2 point(_view.worldToClip * Vec4(vertex.position, 1));
        footprint = {glm::min(footprint.min, point), glm::max(footprint.max, point)};
    }
    return footprint;
}

// Finds or opens the batch for vertices already at the end of the buffer, from `firstVertex` on.
// The caller must append exactly `indexCount` indices to the returned list, and do so before the
// next call, which may move it. Batches hold plain pointers to the material and texture, so these
// must outlive the drawing.
std::vector<std::uint32_t>& DrawQueue::BatchFor(const Brush& brush, std::size_t firstVertex, std::size_t indexCount) {
    static const PropertyBlock NO_BLOCK;
    const Material& material = MaterialOf(brush);
    const PropertyBlock& block = brush.block ? *brush.block : NO_BLOCK;
    // A sprite marked opaque no longer is once the queue's opacity fades it.
    const bool opaque = brush.opaque && _opacity >= 1 && material.GetShader()->keepsOpacity;
    const bool fullSize = brush.fullSize && !material.GetShader()->movesVertices;
    const auto clip = _clips.empty() ? std::nullopt : std::optional(_clips.back());

    const auto matches = [&](const Batch& last) {
        return last.material == &material && last.texture == brush.texture && last.opaque == opaque &&
               last.fullSize == fullSize && last.clip == clip && last.block == block;
    };
    const Rect footprint = Footprint(brush, std::span(_vertices).subspan(firstVertex));
    const auto overlaps = [&](const Rect& other) { return footprint.Overlaps(other); };

    std::size_t chosen = _batches.size();
    // Walks back from the newest batch. Joining an earlier one paints the shape before everything
    // in between, which is only right if it overlaps none of that, so the first overlap ends the
    // search. With batches A and B, a second shape for A joins the first if it is clear of B, and
    // opens a third batch if it is not.
    for (std::size_t i = _batches.size(); i-- > 0;) {
        if (matches(_batches[i])) chosen = i;
        if (chosen == i || std::ranges::any_of(_contents[i].footprints, overlaps)) break;
    }
    if (chosen == _batches.size()) _batches.push_back({&material, brush.texture, block, opaque, fullSize, clip, 0, 0});
    // Contents left from an earlier view are taken up again before new ones are made.
    if (chosen == _contents.size()) _contents.emplace_back();
    _batches[chosen].indexCount += std::uint32_t(indexCount);
    _contents[chosen].footprints.push_back(footprint);
    return _contents[chosen].indices;
}

// Answers yes only when it can prove it: shapes that it cannot judge are passed over, so a no may
// also mean that it could not tell.
bool DrawQueue::CoversView(const std::function<bool(const Batch&)>& unblended) const {
    if (!_view.orthographic) return false;
    const glm::ivec2 area(glm::round(_view.pixelSize));
    std::vector<glm::ivec4> rectangles;
    const auto toPixels = [&](std::uint32_t index) {
        const Vec4 clip = _view.worldToClip * Vec4(_vertices[index].position, 1);
        return (Vec2(clip) / clip.w * 0.5f + 0.5f) * _view.pixelSize;
    };
    for (const Batch& batch : _batches) {
        const Shader& shader = *batch.material->GetShader();
        if (shader.depth == Depth::Write) break;  // Behind it, what comes later may be hidden where it is not drawn.
        if (shader.movesVertices || !unblended(batch)) continue;
        const auto indices = std::span(_indices).subspan(batch.firstIndex, batch.indexCount);
        for (std::size_t i = 0; i + 6 <= indices.size() && rectangles.size() < MOST_COVERING_RECTANGLES; i += 6) {
            // Two triangles that share a diagonal of a rectangle whose sides run along the screen's.
            const std::array<std::uint32_t, 6> corners{indices[i],     indices[i + 1], indices[i + 2],
                                                       indices[i + 3], indices[i + 4], indices[i + 5]};
            const auto isCut = [&](std::uint32_t index) {
                return glm::any(glm::lessThan(_vertices[index].cuts, Vec4(0)));
            };
            // A negative value at a corner means that a cut takes away part of the rectangle. If
            // no corner has one, no point between them does either.
            if (std::ranges::any_of(corners, isCut)) continue;
            std::array<Vec2, 6> at;
            for (std::size_t k = 0; k < 6; ++k) at[k] = toPixels(corners[k]);
            const Vec2 low = glm::min(glm::min(at[0], at[1]), at[2]), high = glm::max(glm::max(at[0], at[1]), at[2]);
            const auto isCorner = [&](Vec2 p) {
                // Compared exactly, so a rectangle that is turned even slightly does not count.
                return (p.x == low.x || p.x == high.x) && (p.y == low.y || p.y == high.y);
            };
            if (!std::ranges::all_of(at, isCorner) || glm::min(glm::min(at[3], at[4]), at[5]) != low ||
                glm::max(glm::max(at[3], at[4]), at[5]) != high || low.x == high.x || low.y == high.y) {
                continue;
            }
            // Each triangle has three different corners, and the two that they share lie across from each other.
            const auto distinct = [](Vec2 a, Vec2 b, Vec2 c) { return a != b && b != c && a != c; };
            if (!distinct(at[0], at[1], at[2]) || !distinct(at[3], at[4], at[5])) continue;
            std::vector<Vec2> shared;
            const auto second = std::span(at).subspan(3);
            for (std::size_t k = 0; k < 3; ++k) {
                if (std::ranges::find(second, at[k]) != second.end()) shared.push_back(at[k]);
            }
            if (shared.size() != 2 || shared[0].x == shared[1].x || shared[0].y == shared[1].y) continue;

            // The first and last pixels whose centres lie inside by the margin. From 10 to 20 this
            // gives 10 and 19; a left edge at 10.5 runs through the centre of pixel 10, so
            // counting starts at 11.
            const Vec2 first = glm::floor(low + COVERAGE_MARGIN_PIXELS - 0.5f) + 1.f;
            const Vec2 last = glm::ceil(high - COVERAGE_MARGIN_PIXELS - 0.5f) - 1.f;
            glm::ivec4 r(int(first.x), int(first.y), int(last.x) + 1, int(last.y) + 1);
            if (batch.clip) {
                r = {std::max(r.x, batch.clip->x), std::max(r.y, batch.clip->y),
                     std::min(r.z, batch.clip->x + batch.clip->width),
                     std::min(r.w, batch.clip->y + batch.clip->height)};
            }
            // Nothing is left of a rectangle that is clipped away or too thin to hold a pixel's
            // centre.
            if (r.x < r.z && r.y < r.w) rectangles.push_back(r);
        }
    }
    return !rectangles.empty() && CoverArea(rectangles, area);
}

// Call it after the last shape and before the indices are used. It starts from an empty buffer, so
// repeating it is harmless, and it goes by the number of batches because `_contents` may hold
// spare lists. Each batch's indices end up side by side, in painting order.
void DrawQueue::Seal() {
    _indices.clear();
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        _batches[i].firstIndex = std::uint32_t(_indices.size());
        _indices.insert(_indices.end(), _contents[i].indices.begin(), _contents[i].indices.end());
    }
}

}  // namespace glint
