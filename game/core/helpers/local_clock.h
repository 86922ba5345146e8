/// Dates as the player's wall clock shows them, without a time zone.
#pragma once

#include <chrono>

namespace glint {

using TimeSpan = std::chrono::milliseconds;
using DateTime = std::chrono::local_time<TimeSpan>;

namespace LocalClock {

/// Ignores changes made to the device's clock while the game runs.
DateTime Now();
DateTime DeviceNow();

}  // namespace LocalClock
}  // namespace glint
