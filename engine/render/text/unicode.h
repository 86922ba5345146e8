/// UTF-8 conversion and letter case. Nothing here depends on the player's locale.
#pragma once

#include <string>
#include <string_view>

namespace glint {

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Letter for letter, in every script that has case.
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);

}  // namespace glint
