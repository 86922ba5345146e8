/// Dates and time spans as the configuration and the stored preferences write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/helpers/local_clock.h"

namespace glint {

/// For dates inside stored records, whose fields are separated by "-".
inline constexpr char STORED_DATE_SEPARATOR = '/';

/// Exactly "yyyy-MM-dd HH:mm:ss", with the given character between year, month and day.
std::optional<DateTime> ParseDateTime(std::string_view text, char separator = '-');
std::string FormatDateTime(DateTime time, char separator = '-');

/// "[-][d.]hh:mm[:ss[.fraction]]", or a whole number of days.
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);
std::string FormatTimeSpan(TimeSpan span);

}  // namespace glint
