#include "engine/render/text/line_breaks.h"

namespace glint {
namespace {

constexpr std::u32string_view NEVER_FIRST =
    U"!%),.:;?]»”’…、。，．：；！？）」』】》〉・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NEVER_LAST = U"([«“‘¿¡（「『【《〈";

/// Scripts written without spaces. Korean has them, and so is left out.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF9F);
}

}  // namespace

bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool MayBreakBefore(std::u32string_view text, std::size_t index) {
    if (index == 0) return false;
    const char32_t before = text[index - 1], after = text[index];
    if (IsBreakingSpace(after) || NEVER_FIRST.find(after) != text.npos) return false;

    // French sets its quotation marks off with spaces, which must not part them from the word.
    const std::size_t lastInk = text.find_last_not_of(U' ', index - 1);
    if (lastInk == text.npos || NEVER_LAST.find(text[lastInk]) != text.npos) return false;

    const bool afterHyphen = before == U'-' && index >= 2 && !IsBreakingSpace(text[index - 2]);
    return IsBreakingSpace(before) || afterHyphen || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace glint
