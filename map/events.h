/// The bus events of the world map.
#pragma once

#include "core/bus/event.h"

namespace glint::events {

/// The map's camera has moved or turned.
inline constexpr Event<> CameraDrag{"CameraDrag"};
inline constexpr Event<> CoverPlayButtonClicked{"CoverPlayButtonClicked"};
/// The cover's tilt has nearly reached the map.
inline constexpr Event<> CoverCameraAnimEnded{"CoverCameraAnimEnded"};
/// Comes on every visit to the map, also when the cover is skipped.
inline constexpr Event<> CoverAnimationEnded{"CoverAnimationEnded"};

}  // namespace glint::events
