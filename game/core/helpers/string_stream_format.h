/// The envelope of save and cache files: an [MS-NRBF] stream whose root is one string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glint::StringStreamFormat {

std::string Encode(std::string_view text);

/// Accepts exactly a header, a string and an end record; bytes after the end record are ignored.
std::optional<std::string> Decode(std::string_view bytes);

}  // namespace glint::StringStreamFormat
