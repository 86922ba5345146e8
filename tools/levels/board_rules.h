/// The rules that every board keeps, beyond what its file's format already enforces.
#pragma once

#include <string>

namespace glint {

struct LevelData;

/// For the level that stands now: one line for each rule that it breaks.
std::string BrokenRules(const LevelData& level);

}  // namespace glint
