/// Whether straight cuts across a picture leave out anything that filtering could read from its visible pixels.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace glint {

/// A cut keeps where `a * x + b * y <= c`, in the picture's pixels from its bottom left.
using PixelCut = std::array<float, 3>;

/// The first place, if any, where a pixel is left out that filtering reads from a texel that is not fully
/// transparent, at any mip level of an atlas page whose pictures start at whole cells of the smallest level and whose
/// edges repeat into the margin. A bilinear read at a point takes every texel whose centre lies less than one texel
/// away along each axis. Only the part of that reach inside `drawn` (left, bottom, right, top) counts: the sprite
/// draws nothing beyond it anyway.
inline std::optional<std::string> FirstPlaceCutOff(const Bitmap& picture, const std::vector<PixelCut>& cuts,
                                                   std::array<float, 4> drawn) {
    constexpr int CELL = 1 << ATLAS_MIP_LEVELS;
    const auto at = [&](int x, int y) {
        return picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1)).a;
    };
    for (int level = 0; level <= ATLAS_MIP_LEVELS; ++level) {
        const int size = 1 << level;
        const int first = -CELL / size, lastX = (picture.width + CELL - 1) / CELL * CELL / size + CELL / size,
                  lastY = (picture.height + CELL - 1) / CELL * CELL / size + CELL / size;
        for (int ty = first; ty < lastY; ++ty) {
            // The leftmost and rightmost texels that hold anything are enough: what cuts keep is convex.
            std::vector<int> holding;
            for (int tx = first; tx < lastX; ++tx) {
                bool holds = false;
                for (int y = ty * size; y < (ty + 1) * size && !holds; ++y) {
                    for (int x = tx * size; x < (tx + 1) * size && !holds; ++x) holds = at(x, y) > 0;
                }
                if (holds) holding.push_back(tx);
            }
            if (holding.empty()) continue;
            for (const int tx : {holding.front(), holding.back()}) {
                const float left = std::max(float(tx * size - size / 2.f), drawn[0]);
                const float right = std::min(float((tx + 1) * size + size / 2.f), drawn[2]);
                const float bottom = std::max(float(ty * size - size / 2.f), drawn[1]);
                const float top = std::min(float((ty + 1) * size + size / 2.f), drawn[3]);
                if (left >= right || bottom >= top) continue;
                for (const auto& [x, y] : {std::pair{left, bottom}, {left, top}, {right, bottom}, {right, top}}) {
                    for (const PixelCut& cut : cuts) {
                        if (cut[0] * x + cut[1] * y > cut[2] + 1e-3f) {
                            return "level " + std::to_string(level) + ", texel " + std::to_string(tx) + " " +
                                   std::to_string(ty) + ", at " + std::to_string(x) + " " + std::to_string(y);
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

/// What a sprite of the picture draws without cuts: what holds anything, with a texel of the smallest level around it.
inline std::array<float, 4> DrawnArea(const Bitmap& picture, PixelRect visible) {
    constexpr float MARGIN = 1 << ATLAS_MIP_LEVELS;
    return {std::max(float(visible.x) - MARGIN, 0.f), std::max(float(visible.y) - MARGIN, 0.f),
            std::min(float(visible.x + visible.width) + MARGIN, float(picture.width)),
            std::min(float(visible.y + visible.height) + MARGIN, float(picture.height))};
}

}  // namespace glint
