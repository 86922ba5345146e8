/// The names of the scenes that are not levels.
#pragma once

namespace glint {

inline constexpr const char* MAP_SCENE = "Castle_Zone_Water";
/// The shell into which a level's own scene is loaded.
inline constexpr const char* GAME_SCENE = "GameLandscape";
/// The empty scene that every scene change passes through.
inline constexpr const char* BUFFER_SCENE = "BufferScene";

}  // namespace glint
