/*
 * Adds the calendar's local offset to a UTC time in seconds and rounds the sum to whole
 * milliseconds, without a zone.
 */
#include "core/helpers/local_clock.h"

#include "engine/host/application.h"

namespace glint::LocalClock {
namespace {

DateTime FromUtc(double seconds) {
    return DateTime(std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds + Calendar::LocalOffset())));
}

}  // namespace

DateTime Now() { return FromUtc(Calendar::TrustedUtc()); }
DateTime DeviceNow() { return FromUtc(Calendar::DeviceUtc()); }

}  // namespace glint::LocalClock
