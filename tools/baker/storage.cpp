/*
 * Names content by its hash, and replaces a file by writing a draft beside it and renaming the
 * draft over it, so that a reader meets either the old file or the finished new one.
 */
#include "tools/baker/storage.h"

#include <fmt/format.h>

#include <fstream>
#include <random>
#include <sstream>

namespace glint::baker {
namespace {

/// Raise this when the same source would bake differently, so that old caches are passed over.
constexpr std::uint64_t FORMAT_VERSION = 1;

std::filesystem::path DraftOf(const std::filesystem::path& file) {
    // The random suffix keeps two bakers at work on the same file from writing into one draft.
    return fmt::format("{}.{:x}.draft", file.string(), std::random_device()());
}

}  // namespace

std::string Hash(std::string_view content) {
    constexpr std::uint64_t FNV_BASIS = 0xcbf29ce484222325, FNV_PRIME = 0x100000001b3;
    // The version shifts the starting value, so raising it gives the same content another name.
    std::uint64_t hash = FNV_BASIS + FORMAT_VERSION;
    for (const unsigned char byte : content) hash = (hash ^ byte) * FNV_PRIME;
    return fmt::format("{:016x}", hash);
}

std::string ReadText(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

void WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    const auto draft = DraftOf(file);
    // The flush brings out a failed write here, before the rename could put a cut file in place.
    if (!(std::ofstream(draft, std::ios::binary) << text << std::flush)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
    rename(draft, file);
}

void WriteAtomically(const std::filesystem::path& file, const Bitmap& bitmap) {
    const auto draft = DraftOf(file);
    bitmap.Save(draft);
    rename(draft, file);
}

}  // namespace glint::baker
