/// A balance that remembers how it has changed since it was last cleaned.
#pragma once

#include <cstdint>

namespace glint {

/// Wraps around instead of overflowing: amounts come from files that anyone can edit.
constexpr int WrappingAdd(std::int64_t a, std::int64_t b) { return static_cast<int>(a + b); }

struct TrackedAmount {
    int value = 0;
    int difference = 0;
    bool dirty = false;

    void Store(int newValue) {
        difference = WrappingAdd(difference, std::int64_t{newValue} - value);
        value = newValue;
        dirty = true;
    }

    void Clean() { *this = {value}; }
};

}  // namespace glint
