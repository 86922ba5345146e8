#include "engine/render/text/line_breaks.h"

#include <algorithm>

namespace glint {
namespace {

constexpr std::u32string_view NEVER_FIRST =
    U"!%),.:;?]»”’…、。，．：；！？）」』】》〉・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NEVER_LAST = U"([«“‘¿¡（「『【《〈";
/// Chinese characters that point at the one after them and make one word with it: "本关", "这里", "每次", "该球".
constexpr std::u32string_view CHINESE_POINTERS = U"本这這那该該每此各";

constexpr std::u32string_view OPENING_QUOTES = U"\"'„‚";

bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); }

bool IsDash(char32_t c) { return c == U'—' || c == U'–'; }

enum class Script { OTHER, IDEOGRAPH, HIRAGANA, KATAKANA, DIGIT, PUNCTUATION };

Script ScriptOf(char32_t c) {
    if (c == U'ー' || (c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F)) return Script::KATAKANA;
    if (c >= 0x3040 && c <= 0x309F) return Script::HIRAGANA;
    if (c == U'々' || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2E80 && c <= 0x2FFF))
        return Script::IDEOGRAPH;
    if (IsDigit(c)) return Script::DIGIT;
    if ((c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF65)) return Script::PUNCTUATION;
    return Script::OTHER;
}

/// Of the alphabets whose words are set apart by spaces: Latin, Greek and Cyrillic. Hangul is written in syllables.
bool IsLetter(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    if (c == U'×' || c == U'÷') return false;
    return (c >= 0xC0 && c <= 0x24F) || (c >= 0x370 && c <= 0x3FF && c != 0x37E && c != 0x387) ||
           (c >= 0x400 && c <= 0x52F && (c < 0x482 || c > 0x489));
}

/// "10", "15000", "1,5", "10\u00A0000", "50%": what counts something.
bool IsNumber(std::u32string_view word) {
    if (word.empty() || !IsDigit(word.front())) return false;
    return (IsDigit(word.back()) || word.back() == U'%') && std::ranges::all_of(word, [](char32_t c) {
               return IsDigit(c) || c == U'.' || c == U',' || c == U'\u00A0' || c == U'\u202F' || c == U'%';
           });
}

bool PartsWords(char32_t c) { return IsBreakingSpace(c) || c == U'\n'; }

/// The word that ends at `end`, less the opening punctuation before it and any mark set on its last letter.
std::u32string_view WordBefore(std::u32string_view text, std::size_t end) {
    std::size_t begin = end;
    while (begin > 0 && !PartsWords(text[begin - 1])) --begin;
    std::u32string_view word = text.substr(begin, end - begin);
    while (!word.empty() &&
           (NEVER_LAST.find(word.front()) != word.npos || OPENING_QUOTES.find(word.front()) != word.npos))
        word.remove_prefix(1);
    while (word.size() > 1 && word.back() >= 0x300 && word.back() <= 0x36F) word.remove_suffix(1);
    return word;
}

/// Whether the space before `index` is better not broken at, for what it holds together: a number and the word
/// after it, which it counts ("10 secondes"); a word of one letter and the next, as typesetters of Russian require
/// and those of the other languages prefer ("и шар", "à la", "y gana", "a ball"); the number that ends a phrase and
/// the word that it numbers ("level 3.", "очков: 15000!"); and a dash set off by spaces, which does not begin a line.
bool HoldsTogether(std::u32string_view text, std::size_t index) {
    std::size_t end = index;
    while (end > 0 && IsBreakingSpace(text[end - 1])) --end;
    const std::u32string_view before = WordBefore(text, end);
    if (IsNumber(before) || (before.size() == 1 && IsLetter(before.front()))) return true;
    if (IsDash(text[index]) || (text[index] == U'-' && (index + 1 == text.size() || PartsWords(text[index + 1]))))
        return true;
    end = index;
    while (end < text.size() && !PartsWords(text[end])) ++end;
    std::u32string_view after = text.substr(index, end - index);
    const bool endsParagraph = end == text.size() || text[end] == U'\n';
    while (!after.empty() && after.back() != U'%' && NEVER_FIRST.find(after.back()) != after.npos) {
        after.remove_suffix(1);
    }
    return IsNumber(after) && (endsParagraph || after.size() < end - index);
}

/// Scripts written without spaces. Korean has them, and so is left out.
bool IsUnspaced(Script script) {
    return script == Script::IDEOGRAPH || script == Script::HIRAGANA || script == Script::KATAKANA ||
           script == Script::PUNCTUATION;
}

bool IsKana(char32_t c) {
    const Script script = ScriptOf(c);
    return (script == Script::HIRAGANA || script == Script::KATAKANA) && c != U'ー';
}

/// Japanese phrases begin with a content word, which is rarely written in hiragana; what follows it in hiragana (its
/// ending, its particle) stays with it.
bool StartsJapanesePhrase(char32_t before, char32_t after) {
    const Script was = ScriptOf(before), is = ScriptOf(after);
    if (was == Script::PUNCTUATION || (was == Script::OTHER && NEVER_FIRST.find(before) != NEVER_FIRST.npos))
        return true;
    // "を" is never anything but the particle that closes a phrase.
    if (before == U'を') return true;
    if (is == Script::HIRAGANA || is == was) return false;
    // Kanji and katakana run on into one another ("スゴ技"), so only kana, punctuation or letters part them.
    return was == Script::HIRAGANA || is == Script::PUNCTUATION || was == Script::OTHER || is == Script::OTHER;
}

LineStart MayBreakBefore(std::u32string_view text, std::size_t index, bool japanese) {
    using enum LineStart;
    if (index == 0) return NEVER;
    const char32_t before = text[index - 1], after = text[index];
    if (IsBreakingSpace(after) || NEVER_FIRST.find(after) != text.npos) return NEVER;

    // French sets its quotation marks off with spaces, which must not part them from the word.
    const std::size_t lastInk = text.find_last_not_of(U' ', index - 1);
    if (lastInk == text.npos || NEVER_LAST.find(text[lastInk]) != text.npos) return NEVER;

    if (IsBreakingSpace(before)) return HoldsTogether(text, index) ? IF_NEEDED : ALWAYS;
    if (before == U'-') {
        if (index < 2 || IsBreakingSpace(text[index - 2])) return NEVER;
        // "10-mal", "3-fach": a number keeps to what it counts here too.
        return IsNumber(WordBefore(text, index - 1)) ? IF_NEEDED : ALWAYS;
    }
    const Script was = ScriptOf(before), is = ScriptOf(after);
    if (!IsUnspaced(was) && !IsUnspaced(is)) return NEVER;
    // A character does not begin the last line of a sentence alone.
    if (is == Script::IDEOGRAPH && (index + 1 == text.size() || NEVER_FIRST.find(text[index + 1]) != text.npos))
        return NEVER;
    // "3回", "第2": a number and what it counts.
    if (was == Script::DIGIT || (is == Script::DIGIT && before == U'第')) return NEVER;
    if (!japanese && is == Script::IDEOGRAPH && CHINESE_POINTERS.find(before) != CHINESE_POINTERS.npos) return NEVER;
    if (!japanese || StartsJapanesePhrase(before, after)) return ALWAYS;
    return was == Script::HIRAGANA && is == Script::HIRAGANA ? IF_NEEDED : NEVER;
}

}  // namespace

bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

std::vector<LineStart> LineStarts(std::u32string_view text) {
    const bool japanese = std::ranges::any_of(text, IsKana);
    std::vector<LineStart> starts(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) starts[i] = MayBreakBefore(text, i, japanese);
    return starts;
}

}  // namespace glint
