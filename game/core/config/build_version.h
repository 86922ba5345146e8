/// The game's version, which names cache files and some stored keys.
#pragma once

namespace glint::BuildVersion {

inline constexpr const char* Version = "1.7.1";

}  // namespace glint::BuildVersion
