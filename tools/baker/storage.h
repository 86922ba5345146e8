/// File handling for the baker, whose cache other bakers may be reading at the same moment.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace glint::baker {

/// Sixteen hexadecimal digits that name content in the cache.
std::string Hash(std::string_view content);

/// Empty when the file is missing.
std::string ReadText(const std::filesystem::path& file);

void WriteAtomically(const std::filesystem::path& file, const std::string& text);
void WriteAtomically(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace glint::baker
