/// Where a line of text may end.
#pragma once

#include <string_view>

namespace glint {

/// White space that a line may end at. A no-break space is not.
bool IsBreakingSpace(char32_t character);

/// Lines end after spaces and hyphens, and anywhere in Chinese and Japanese, but they never start with closing
/// punctuation or end with opening punctuation.
bool MayBreakBefore(std::u32string_view text, std::size_t index);

}  // namespace glint
