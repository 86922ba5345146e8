/*
 * Stores pictures as a small fixed header followed by their pixels in one zstd frame, and exports
 * screenshots as PNG. `Load` checks the header before it reserves memory for the pixels, then
 * unpacks straight into them. `Save` writes the same layout, so the two must change together.
 */
#include "engine/render/bitmap.h"

#include <png.h>
#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace glint {
namespace {

constexpr std::uint32_t SIGNATURE = 0x31584C47;  // "GLX1"
constexpr std::int32_t LARGEST_SIDE = 16384;
constexpr int FAST_COMPRESSION = 1;

// Goes to disk byte for byte as it lies in memory, twelve bytes, so changing a field or the order
// makes existing files unreadable.
struct Header {
    std::uint32_t signature = SIGNATURE;
    std::int32_t width = 0, height = 0;

    bool IsSound() const {
        // The upper limit bounds what `Load` allocates for pixels: 16384 by 16384 of four bytes
        // each come to 1 GiB.
        return signature == SIGNATURE && std::min(width, height) > 0 && std::max(width, height) <= LARGEST_SIDE;
    }
};

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error(file.string() + ": " + reason);
}

}  // namespace

Bitmap Bitmap::Cut(PixelRect area) const {
    if (area.x < 0 || area.y < 0 || area.x + area.width > width || area.y + area.height > height) {
        throw std::runtime_error("the area to cut lies outside the bitmap");
    }
    Bitmap cut(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &cut.At(0, y));
    return cut;
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || !header.IsSound()) {
        Fail(file, "missing, or not a baked picture");
    }
    std::vector<char> packed(std::filesystem::file_size(file) - sizeof header);
    in.read(packed.data(), std::ssize(packed));

    Bitmap bitmap(header.width, header.height);
    const std::size_t bytes = bitmap.pixels.size() * sizeof(Pixel);
    // An error code comes back as a huge size, so this one comparison catches broken data and too
    // few pixels alike.
    if (ZSTD_decompress(bitmap.pixels.data(), bytes, packed.data(), packed.size()) != bytes) Fail(file, "damaged");
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    const std::size_t bytes = pixels.size() * sizeof(Pixel);
    std::vector<char> packed(ZSTD_compressBound(bytes));
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), pixels.data(), bytes, FAST_COMPRESSION);
    if (ZSTD_isError(size)) Fail(file, ZSTD_getErrorName(size));

    const Header header{.width = width, .height = height};
    // Opened only after compression has succeeded, because opening empties a file that is already
    // there.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(packed.data(), std::streamsize(size));
    if (!out.flush()) Fail(file, "cannot be written");
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> colours;
    colours.reserve(pixels.size() * 3);
    for (const Pixel& pixel : pixels) colours.insert(colours.end(), {pixel.r, pixel.g, pixel.b});

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // libpng takes a negative stride to mean that the bottom row comes first in memory. A width of
    // 4 gives -12, three bytes to a pixel.
    const int bottomUpStride = -3 * width;
    if (!png_image_write_to_file(&image, file.c_str(), 0, colours.data(), bottomUpStride, nullptr)) {
        Fail(file, image.message);
    }
}

}  // namespace glint
