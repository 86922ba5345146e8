/// Pixels in memory, and the compressed file in which the baker hands them to the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace glint {

/// How often an atlas page is halved for drawing small. The baker leaves margins to match.
constexpr int ATLAS_MIP_LEVELS = 3;

/// How many straight cuts across its transparent corners a picture may have: as many as a vertex hands the renderer.
constexpr int MOST_CUTS = 4;

/// A rectangle of whole pixels, measured from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Eight bits a channel, with the colour already multiplied by alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows run from the bottom up, as texture coordinates do. File errors throw `std::runtime_error`.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    /// A copy of `area`, which must lie inside.
    Bitmap Cut(PixelRect area) const;

    static Bitmap Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;
    /// Writes the colour channels only: this is for screenshots.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace glint
