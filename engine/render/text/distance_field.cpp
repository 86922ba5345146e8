/*
 * Turns a glyph into a field of distances to its edge. The glyph is rasterised at three times the
 * field's resolution, and its pixels seed two grids, one for the distance to ink and one for the
 * distance to paper. After `Spread` has filled both, the difference of the two, read at each
 * texel's centre, is scaled into a byte.
 */
#include "engine/render/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace glint {
namespace {

constexpr int OVERSAMPLING = 3;  // Odd, so that every texel's centre is a pixel's centre.
// 0.25 ems of 48 texels make 12 texels on each side.
constexpr int MARGIN = static_cast<int>(FIELD_REACH * FIELD_TEXELS_PER_EM);
constexpr float FAR = 1e9f;

/// The squared Euclidean distance transform, by the lower envelope of parabolas (Felzenszwalb and Huttenlocher).
class DistanceGrid {
public:
    DistanceGrid(int width, int height, float fill) : _width(width), _height(height), _cells(width * height, fill) {}

    float& At(int x, int y) { return _cells[y * _width + x]; }

    /// Afterwards only the rows through texel centres are complete; no others are read.
    void Spread() {
        // Columns go first and all of them are needed, since each row then combines the results of
        // every column it crosses.
        for (int x = 0; x < _width; ++x) SpreadLine(&At(x, 0), _width, _height);
        for (int y = OVERSAMPLING / 2; y < _height; y += OVERSAMPLING) SpreadLine(&At(0, y), 1, _width);
    }

private:
    // A seed's squared distance along the line, `height` at its `centre`. From `lowestFrom` on it
    // lies below the parabolas before it.
    struct Parabola {
        float centre, height, lowestFrom;
    };

    // The stride lets the same code walk a column or a row. Results can overwrite the cells
    // because the envelope has already copied the seeds.
    void SpreadLine(float* cells, int stride, int count) {
        _envelope.clear();
        for (int i = 0; i < count; ++i) {
            if (cells[i * stride] < FAR) AddParabola({static_cast<float>(i), cells[i * stride], -FAR});
        }
        // A line without seeds stays `FAR`, and the row pass skips those cells in turn.
        if (_envelope.empty()) return;
        auto lowest = _envelope.begin();
        for (int i = 0; i < count; ++i) {
            while (lowest + 1 != _envelope.end() && lowest[1].lowestFrom < i) ++lowest;
            cells[i * stride] = lowest->height + (i - lowest->centre) * (i - lowest->centre);
        }
    }

    void AddParabola(Parabola next) {
        for (; !_envelope.empty(); _envelope.pop_back()) {
            const Parabola& last = _envelope.back();
            // Where the two parabolas meet: heights 0 and 8 at centres 2 and 6 give (8 / 4 + 8) /
            // 2 = 5, where both are 9.
            next.lowestFrom =
                ((next.height - last.height) / (next.centre - last.centre) + next.centre + last.centre) / 2;
            // If the new one takes over before the last one would have, the last is nowhere the
            // lowest and is dropped.
            if (next.lowestFrom > last.lowestFrom) break;
        }
        _envelope.push_back(next);
    }

    int _width, _height;
    std::vector<float> _cells;
    std::vector<Parabola> _envelope;
};

int TexelsToCover(int pixels) { return static_cast<int>(std::ceil(static_cast<float>(pixels) / OVERSAMPLING)); }

}  // namespace

font::Bitmap MakeDistanceField(font::Glyph glyph) {
    const font::Bitmap shape = font::Rasterize(glyph, FIELD_TEXELS_PER_EM * OVERSAMPLING);
    if (shape.coverage.empty()) return {};

    font::Bitmap field;
    // Rounding the negated edge up rounds the edge itself down, away from the glyph: 4 pixels give
    // texel 1, and -4 give -2, before the margin.
    field.left = -TexelsToCover(-shape.left) - MARGIN;
    field.top = TexelsToCover(shape.top) + MARGIN;
    // Where the bitmap's corner falls in the grids. A left edge of 4 gives a field edge of -11
    // texels and a shift of 4 + 33 = 37 pixels.
    const int shiftX = shape.left - field.left * OVERSAMPLING, shiftY = field.top * OVERSAMPLING - shape.top;
    field.width = TexelsToCover(shiftX + shape.width) + MARGIN;
    field.height = TexelsToCover(shiftY + shape.height) + MARGIN;

    // Without any coverage a pixel is paper, so the margins start at no distance from paper and at
    // an unknown one from ink.
    DistanceGrid toInk(field.width * OVERSAMPLING, field.height * OVERSAMPLING, FAR);
    DistanceGrid toPaper(field.width * OVERSAMPLING, field.height * OVERSAMPLING, 0);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int coverage = shape.coverage[y * shape.width + x];
            if (coverage == 0) continue;
            // Partial coverage says how far inside the edge the pixel's centre lies.
            const float depth = coverage / 255.f - 0.5f;
            toInk.At(x + shiftX, y + shiftY) = depth < 0 ? depth * depth : 0;
            toPaper.At(x + shiftX, y + shiftY) = coverage == 255 ? FAR : depth > 0 ? depth * depth : 0;
        }
    }
    toInk.Spread();
    toPaper.Spread();

    for (int y = OVERSAMPLING / 2; y < field.height * OVERSAMPLING; y += OVERSAMPLING) {
        for (int x = OVERSAMPLING / 2; x < field.width * OVERSAMPLING; x += OVERSAMPLING) {
            // The grids hold squares, hence the roots. Dividing by the reach of 36 pixels gives 0
            // at the edge, stored as 128, while 18 pixels outside gives -0.5, stored as 64.
            const float depth = (std::sqrt(toPaper.At(x, y)) - std::sqrt(toInk.At(x, y))) / (MARGIN * OVERSAMPLING);
            field.coverage.push_back(static_cast<std::uint8_t>(std::clamp(128 + 127.5f * depth, 0.f, 255.f)));
        }
    }
    return field;
}

}  // namespace glint
