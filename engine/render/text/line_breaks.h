/// Where a line of text may end.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace glint {

/// White space that a line may end at. A no-break space is not.
bool IsBreakingSpace(char32_t character);

enum class LineStart : std::uint8_t { NEVER, IF_NEEDED, ALWAYS };

/// For each character, whether a line may start with it. Lines end after spaces and hyphens, but never start with
/// closing punctuation or end with opening punctuation, and a number keeps to the characters it counts. A space ends a
/// line only if it must (`IF_NEEDED`) where it holds two words together: after a number, which keeps to the word it
/// counts, and after a word of one letter; before a number that ends a phrase ("level 3."), and before a dash. Chinese
/// may end a line after any character but the last but one of a sentence. Japanese, told by its kana, ends them only
/// between phrases: before a word of kanji, katakana or letters that follows hiragana, and after punctuation, so that
/// no word is cut in two; a run of hiragana too long for a line may part between two of its characters if needed.
std::vector<LineStart> LineStarts(std::u32string_view text);

}  // namespace glint
