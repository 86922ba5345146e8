/// Seeded random numbers that come out the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/math.h"

namespace glint {

/// A small PCG generator.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0);

    std::uint32_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

    /// One item of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t _state = 0;
};

/// The run's two streams. Whatever can change the course of a game draws from the first; sparkle draws from
/// `Cosmetic`, so that switching an effect on or off never changes a replay.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static RandomStream& Gameplay();
    static RandomStream& Cosmetic();

    static float Value() { return Gameplay().Value(); }
    static float Range(float min, float max) { return Gameplay().Range(min, max); }
    static int Range(int min, int max) { return Gameplay().Range(min, max); }
};

}  // namespace glint
