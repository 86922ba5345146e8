/*
 * Wraps a text in fixed header, string and end records, and unwraps it again. Decoding works on a
 * view that shrinks from the front: each step checks and removes what it has read, so the steps
 * must follow the order of the records.
 */
#include "core/helpers/string_stream_format.h"

#include <cstdint>

namespace glint::StringStreamFormat {
namespace {

using namespace std::string_view_literals;

/// Record type 0, root id 1, header id -1, version 1.0.
constexpr auto HEADER_RECORD = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"sv;
/// Record type 6, object id 1.
constexpr auto STRING_RECORD = "\x06\x01\x00\x00\x00"sv;
constexpr auto END_RECORD = "\x0B"sv;

/// A length is written seven bits at a time, low bits first; the top bit says that more follow.
constexpr unsigned LENGTH_BITS = 7;
constexpr unsigned MORE_FOLLOW = 1u << LENGTH_BITS;
constexpr unsigned MAX_LENGTH_BYTES = 5;

bool Take(std::string_view& bytes, std::string_view expected) {
    if (!bytes.starts_with(expected)) return false;
    bytes.remove_prefix(expected.size());
    return true;
}

std::optional<std::uint64_t> TakeLength(std::string_view& bytes) {
    std::uint64_t length = 0;
    for (unsigned i = 0; i < MAX_LENGTH_BYTES && !bytes.empty(); ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes.front());
        bytes.remove_prefix(1);
        // Five groups of seven bits make 35 bits, more than a 32-bit integer could hold.
        length |= std::uint64_t{byte % MORE_FOLLOW} << (i * LENGTH_BITS);
        if (byte < MORE_FOLLOW) return length;
    }
    return std::nullopt;
}

}  // namespace

std::string Encode(std::string_view text) {
    std::string bytes;
    bytes.append(HEADER_RECORD).append(STRING_RECORD);
    std::size_t length = text.size();
    // The cast keeps the low eight bits. A length of 300 gives AC, then 02, and is read back as 44
    // + (2 << 7).
    for (; length >= MORE_FOLLOW; length >>= LENGTH_BITS) bytes += static_cast<char>(length | MORE_FOLLOW);
    bytes += static_cast<char>(length);
    return bytes.append(text).append(END_RECORD);
}

std::optional<std::string> Decode(std::string_view bytes) {
    if (!Take(bytes, HEADER_RECORD) || !Take(bytes, STRING_RECORD)) return std::nullopt;
    const auto length = TakeLength(bytes);
    // The size check must come before `substr`, which throws when its start lies past the end.
    if (!length || *length > bytes.size() || !bytes.substr(*length).starts_with(END_RECORD)) return std::nullopt;
    return std::string(bytes.substr(0, *length));
}

}  // namespace glint::StringStreamFormat
