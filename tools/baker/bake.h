/// Turns a folder of SVG pictures into texture pages and an index of sprites.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glint::baker {

struct BakeFolders {
    std::filesystem::path art, output, cache;
};

/// Redoes only what has changed, on all cores. Returns one message for each picture that had to be left out.
std::vector<std::string> Bake(const BakeFolders& folders);

}  // namespace glint::baker
