/*
 * Cuts a document held in memory into lines, and lines into rows or pairs of key and value.
 * ReadLine alone moves the read offset, so each reader goes on where the last call stopped.
 * ReadCSV hands lines to a RowScanner until that reports a complete row, while ReadDictionary runs
 * on to the end of the document.
 */
#include "core/localization/byte_reader.h"

#include "core/helpers/strings.h"

namespace glint {
namespace {

constexpr char QUOTE = '"';

std::string WithLineBreaks(std::string_view text) { return Strings::Replace(text, "\\n", "\n"); }

/// Cuts one row into cells, a line at a time.
class RowScanner {
public:
    BetterList<std::string> cells;

    /// True when the row is complete; false when a quoted cell goes on in the next line.
    bool Feed(const std::string& line) {
        // ReadLine has cut off the line end, so it is put back as part of the cell. The scan below
        // starts after it.
        if (_insideQuotes) _text += '\n';
        std::size_t i = _text.size();
        _text += line;
        // In a,"x,y",b the first comma ends "a", the one between the quotes is plain text, and the
        // row becomes a / x,y / b.
        for (; i < _text.size(); ++i) {
            if (_text[i] == ',' && !_insideQuotes) {
                cells.Add(CellUpTo(i));
                _start = i + 1;
            } else if (_text[i] == QUOTE && !_insideQuotes) {
                _insideQuotes = true;
                _start = i + 1;
            } else if (_text[i] == QUOTE && i + 1 == _text.size()) {
                cells.Add(UndoubleQuotes(CellUpTo(i)));
                return true;
            } else if (_text[i] == QUOTE && _text[i + 1] == QUOTE) {
                // Steps over the second quote of a pair, which would otherwise be taken for the
                // closing one.
                ++i;
            } else if (_text[i] == QUOTE) {
                cells.Add(CellUpTo(i));
                _insideQuotes = false;
                // The comma after a closing quote is stepped over too, or the next round would end
                // a second cell there.
                if (_text[i + 1] == ',') _start = ++i + 1;
            }
        }
        if (_start == _text.size()) return true;
        // An open quoted cell is not added yet: `_start` stays where it is, and the next call
        // makes the cell longer.
        if (!_insideQuotes) cells.Add(CellUpTo(_text.size()));
        return !_insideQuotes;
    }

private:
    std::string CellUpTo(std::size_t end) const { return _text.substr(_start, end - _start); }

    std::string _text;
    std::size_t _start = 0;
    bool _insideQuotes = false;
};

}  // namespace

std::string UndoubleQuotes(std::string_view text) { return Strings::Replace(text, "\"\"", "\""); }

// Skipping passes over bytes below a space, which also drops the "\n" left behind by a "\r\n"
// pair. Without the cast, the bytes of a non-ASCII letter would be negative where char is signed,
// and would be skipped as well.
std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
    while (skipEmptyLines && canRead() && static_cast<unsigned char>(mBuffer[mOffset]) < ' ') ++mOffset;
    if (!canRead()) return std::nullopt;
    const std::size_t end = std::min(mBuffer.find_first_of("\r\n", mOffset), mBuffer.size());
    // After a last line without a line end the offset is one more than the buffer size, which
    // `canRead` still reports as the end.
    const std::size_t start = std::exchange(mOffset, end + 1);
    return mBuffer.substr(start, end - start);
}

std::optional<BetterList<std::string>> ByteReader::ReadCSV() {
    RowScanner row;
    // Blank lines are skipped between rows but kept inside a quoted cell. If the document ends
    // within quotes, the cells read so far are dropped and there is no row.
    for (auto line = ReadLine(true); line; line = ReadLine(false))
        if (row.Feed(WithLineBreaks(*line))) return std::move(row.cells);
    return std::nullopt;
}

OrderedMap<std::string, std::string> ByteReader::ReadDictionary() {
    OrderedMap<std::string, std::string> table;
    while (const auto line = ReadLine()) {
        const std::size_t keyStart = line->find_first_not_of('=');
        const std::size_t keyEnd = line->find('=', keyStart);
        // "a = b = c" gives the key "a" and the value "b = c", because only the first run of "="
        // separates. A line without "=" or without a value leaves npos here and is skipped, so the
        // calls to substr below get valid positions.
        const std::size_t valueStart = line->find_first_not_of('=', keyEnd);
        if (line->starts_with("//") || valueStart == std::string::npos) continue;
        const std::string key(Strings::Trim(line->substr(keyStart, keyEnd - keyStart)));
        table[key] = WithLineBreaks(Strings::Trim(line->substr(valueStart)));
    }
    return table;
}

}  // namespace glint
