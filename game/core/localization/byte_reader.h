/// Reads lines, CSV rows and key=value tables from a UTF-8 document.
#pragma once

#include <optional>
#include <string>

#include "core/containers/better_list.h"
#include "core/containers/ordered_map.h"

namespace glint {

class ByteReader {
public:
    explicit ByteReader(std::string bytes) : mBuffer(std::move(bytes)) {}

    bool canRead() const { return mOffset < mBuffer.size(); }

    /// A carriage return and a line feed each end a line by themselves. None at the end.
    std::optional<std::string> ReadLine(bool skipEmptyLines = true);

    /// The cells of the next row; none at the end. Quoted cells may span lines, and a backslash followed by "n" is a
    /// line break. An empty last cell is dropped, and only a row's last cell has its doubled quotes undone.
    std::optional<BetterList<std::string>> ReadCSV();

    /// Reads "key = value" lines to the end, skipping "//" comments.
    OrderedMap<std::string, std::string> ReadDictionary();

private:
    std::string mBuffer;
    std::size_t mOffset = 0;
};

/// Turns each pair of quote characters into one.
std::string UndoubleQuotes(std::string_view text);

}  // namespace glint
