/// The bus events of the world map.
#pragma once

#include <string>
#include <vector>

#include "core/bus/event.h"
#include "core/levels/level_index.h"

namespace glint::events {

/// The map's camera has moved or turned.
inline constexpr Event<> CameraDrag{"CameraDrag"};
inline constexpr Event<> CoverPlayButtonClicked{"CoverPlayButtonClicked"};
/// The cover's tilt has nearly reached the map.
inline constexpr Event<> CoverCameraAnimEnded{"CoverCameraAnimEnded"};
/// Comes on every visit to the map, also when the cover is skipped.
inline constexpr Event<> CoverAnimationEnded{"CoverAnimationEnded"};

/// With the node's number, which counts from 1.
inline constexpr Event<LevelIndex> LevelSelected{"LevelSelected"};
/// The player's marker has arrived, or has paused for the shop keeper.
inline constexpr Event<> PlayerAnimationEnded{"PlayerAnimationEnded"};
inline constexpr Event<> BranchUnlockAnimationEnded{"BranchUnlockAnimationEnded"};
inline constexpr Event<> RoadblockUnlocked{"RoadblockUnlocked"};

/// A chest's lid opens, its rewards appear, and it is nearly back in its place.
inline constexpr Event<> OpenTreasureChest{"OpenTreasureChest"};
inline constexpr Event<> TreasureChestOpened{"TreasureChestOpened"};
inline constexpr Event<> TreasureChestHidden{"TreasureChestHidden"};

// A social network would send these.
inline constexpr Event<> UserInfoLoaded{"UserInfoLoaded"};
inline constexpr Event<> LeaderboardLoaded{"LeaderboardLoaded"};
/// With the ids of the friends who helped at a road block.
inline constexpr Event<std::vector<std::string>> FlowersReceived{"FlowersReceived"};

}  // namespace glint::events
