/// The names of an `enum class`'s members, read off the compiler, so that no list has to mirror the declaration.
/// Members with values from -2 to 63 are found.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace glint {
namespace detail {

inline constexpr int FIRST_ENUM_VALUE = -2;
inline constexpr int ENUM_VALUE_COUNT = 66;

/// The signature ends in "Value = Colour::RED]" for a member and in "Value = (Colour)7]" for any other value.
constexpr std::string_view MemberNameIn(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <auto Value>
constexpr auto MemberName() {
    return MemberNameIn(__PRETTY_FUNCTION__);
}

template <class E, int... Offsets>
constexpr std::array<std::string_view, ENUM_VALUE_COUNT> MemberNames(std::integer_sequence<int, Offsets...>) {
    return {MemberName<static_cast<E>(Offsets + FIRST_ENUM_VALUE)>()...};
}

template <class E>
inline constexpr auto ENUM_NAMES = MemberNames<E>(std::make_integer_sequence<int, ENUM_VALUE_COUNT>());

}  // namespace detail

/// Empty for a value that is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int offset = static_cast<int>(value) - detail::FIRST_ENUM_VALUE;
    return offset >= 0 && offset < detail::ENUM_VALUE_COUNT ? detail::ENUM_NAMES<E>[offset] : std::string_view();
}

/// The member spelt exactly so.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int offset = 0; offset < detail::ENUM_VALUE_COUNT && !name.empty(); ++offset) {
        if (detail::ENUM_NAMES<E>[offset] == name) return static_cast<E>(offset + detail::FIRST_ENUM_VALUE);
    }
    return std::nullopt;
}

}  // namespace glint
