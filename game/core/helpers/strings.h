/// Splitting, trimming, replacing and number parsing for keys and stored values. Letter case here is ASCII only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glint::Strings {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
/// Replaces every occurrence; `from` must not be empty.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string LowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The whole text as a number; blanks around it and a leading sign are allowed. None when it is not one or too large.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// The shortest text that reads back as the same number: "1.99", "2".
std::string FloatText(float value);
constexpr const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace glint::Strings
