/*
 * Reads and writes dates and time spans. Both parsers move a Scanner from left to right without
 * testing each step: a mismatch sets a lasting flag, later reads still return something, and the
 * result counts only if Finished holds at the end. The order of the Scanner calls is thus the text
 * format itself. Both formatters share ClockText for the part below one day.
 */
#include "core/helpers/date_text.h"

#include <fmt/format.h>

#include "core/helpers/strings.h"

namespace glint {

using namespace std::chrono;

namespace {

/// Takes a text apart from the left. After one mismatch it stays failed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    // For optional marks: a mismatch consumes nothing and is no failure, unlike in After.
    bool Accept(char mark) {
        if (!_rest.starts_with(mark)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    Scanner& After(char mark) {
        _failed |= !Accept(mark);
        return *this;
    }

    std::string_view Digits(std::size_t fewest, std::size_t most) {
        // Stops after the permitted number of digits even if more follow. With at most 2, "123:00"
        // gives "12" and leaves "3:00", on which the next After(':') fails.
        const auto digits = _rest.substr(0, std::min(_rest.find_first_not_of("0123456789"), most));
        _failed |= digits.size() < fewest;
        _rest.remove_prefix(digits.size());
        return digits;
    }

    int Number(std::size_t fewestDigits, std::size_t mostDigits) {
        return Strings::ParseInt(Digits(fewestDigits, mostDigits)).value_or(0);
    }

    bool Finished() const { return !_failed && _rest.empty(); }

private:
    std::string_view _rest;
    bool _failed = false;
};

std::optional<TimeSpan> TimeOfDay(int hour, int minute, int second) {
    // Needs no test for negative numbers, since the Scanner reads digits without a sign. 24:00:00
    // is refused.
    if (hour >= 24 || minute >= 60 || second >= 60) return std::nullopt;
    return hours(hour) + minutes(minute) + seconds(second);
}

// Expects less than a day; fractions of a second are not printed.
std::string ClockText(TimeSpan timeOfDay) {
    const hh_mm_ss clock(timeOfDay);
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<TimeSpan> ScanSpan(Scanner& scanner) {
    constexpr std::size_t MAX_DIGITS = 7;
    const int first = scanner.Number(1, MAX_DIGITS);
    if (scanner.Finished()) return days(first);
    const bool hasDays = scanner.Accept('.');
    // What follows the first number decides its meaning: in "1.02:03" it is one day, in "02:03"
    // the hour. "30:00" is refused, because hours beyond 23 must be written as days.
    const int hour = hasDays ? scanner.Number(1, 2) : first;
    const int minute = scanner.After(':').Number(1, 2);
    const bool hasSeconds = scanner.Accept(':');
    const int second = hasSeconds ? scanner.Number(1, 2) : 0;
    const std::string fraction(hasSeconds && scanner.Accept('.') ? scanner.Digits(1, MAX_DIGITS) : "");
    const auto time = TimeOfDay(hour, minute, second);
    if (!time || !scanner.Finished()) return std::nullopt;
    // Padding with zeros and cutting to three digits gives milliseconds: "5" becomes 500,
    // "1234567" becomes 123 without rounding, and no fraction becomes 0.
    return days(hasDays ? first : 0) + *time + milliseconds(*Strings::ParseInt((fraction + "000").substr(0, 3)));
}

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view text, char separator) {
    Scanner scanner(text);
    // Keep the braces: they guarantee evaluation from left to right, which parentheses would not,
    // and each argument moves the scanner on.
    const year_month_day date{year(scanner.Number(4, 4)), month(scanner.After(separator).Number(2, 2)),
                              day(scanner.After(separator).Number(2, 2))};
    const int hour = scanner.After(' ').Number(2, 2);
    const int minute = scanner.After(':').Number(2, 2);
    const auto time = TimeOfDay(hour, minute, scanner.After(':').Number(2, 2));
    // date.ok() refuses days that the calendar lacks, such as 2023-02-29.
    if (!scanner.Finished() || !date.ok() || !time) return std::nullopt;
    return local_days(date) + *time;
}

std::string FormatDateTime(DateTime time, char separator) {
    // Rounds down even before 1970, so time - midnight is never negative.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    return fmt::format("{:04}{}{:02}{}{:02} {}", int(date.year()), separator, unsigned(date.month()), separator,
                       unsigned(date.day()), ClockText(time - midnight));
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
    Scanner scanner(Strings::Trim(text));
    // The sign covers the whole span: "-1.02:00" is minus 26 hours.
    const bool negative = scanner.Accept('-');
    const auto span = ScanSpan(scanner);
    return span && negative ? -*span : span;
}

std::string FormatTimeSpan(TimeSpan span) {
    // The sign comes off first because floor rounds downwards: minus one hour would otherwise
    // split into minus one day and 23 hours. 26 hours give "1.02:00:00".
    if (span < TimeSpan::zero()) return "-" + FormatTimeSpan(-span);
    const auto wholeDays = floor<days>(span);
    const auto fraction = floor<milliseconds>(span % seconds(1)).count();
    return (wholeDays.count() ? fmt::format("{}.", wholeDays.count()) : "") + ClockText(span - wholeDays) +
           (fraction ? fmt::format(".{:03}", fraction) : "");
}

}  // namespace glint
