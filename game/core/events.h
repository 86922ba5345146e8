/// The bus events that the core services send or listen to.
#pragma once

#include "core/bus/event.h"
#include "core/kinds.h"

namespace glint {

class Camera;

namespace events {

inline constexpr Event<> InitializingGame{"InitializingGame"};
/// The map or a level is ready, and is seen through that camera. Permanent.
inline constexpr Event<Ref<Camera>> LevelLoaded{"LevelLoaded"};

/// The player record has been loaded or replaced.
inline constexpr Event<> UserProgresUpdated{"UserProgresUpdated"};
inline constexpr Event<> SaveManagerInitialized{"SaveManagerInitialized"};
/// `SaveManager::TakeNotices` has something to tell the player.
inline constexpr Event<> SaveNoticeRaised{"SaveNoticeRaised"};
inline constexpr Event<> CoinsUpdated{"CoinsUpdated"};
/// Permanent.
inline constexpr Event<> LivesUpdated{"LivesUpdated"};
inline constexpr Event<PowerUpType> PowerUpsAdded{"PowerUpsAdded"};

inline constexpr Event<> SoundSettingsChanged{"SoundSettingsChanged"};

}  // namespace events
}  // namespace glint
