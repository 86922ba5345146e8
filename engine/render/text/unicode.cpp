/*
 * Converts between UTF-8 bytes and 32-bit code points, and builds letter case on top of that: the
 * text is decoded, each code point is mapped by itself, and the result is encoded again. Malformed
 * input does not stop the decoder; it yields a replacement character, and reading goes on at the
 * next unread byte.
 */
#include "engine/render/text/unicode.h"

#include <bit>
#include <locale>

namespace glint {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes one character off the front of a non-empty text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xE2 has three, so two more bytes must
    // follow. A stray continuation byte has exactly one and is refused below.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read as the start of the next
        // character, so E2 41 gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The least code that needs each length. A longer form than necessary is refused: C0 80 would
    // decode to 0, which is below 0x80.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < SMALLEST[length] || code > 0x10FFFF || surrogate ? REPLACEMENT : code;
}

const std::ctype<wchar_t>& Letters() {
    // Built at the first call and then shared; the constructor throws if the system does not know
    // this locale.
    static const std::locale unicode("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(unicode);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCharacter(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned LEAD[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t code : text) {
        // Each threshold passed adds a byte: U+20AC passes two, so it becomes 0xE0 | 2, then 0x82
        // and 0xAC.
        int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(LEAD[trailing] | code >> 6 * trailing);
        while (trailing-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
    }
    return bytes;
}

std::string ToUpperCase(std::string_view text) {
    std::u32string codes = DecodeUtf8(text);
    for (char32_t& code : codes) code = Letters().toupper(static_cast<wchar_t>(code));
    return EncodeUtf8(codes);
}

std::string ToLowerCase(std::string_view text) {
    std::u32string codes = DecodeUtf8(text);
    for (char32_t& code : codes) code = Letters().tolower(static_cast<wchar_t>(code));
    return EncodeUtf8(codes);
}

}  // namespace glint
