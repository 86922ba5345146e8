/// A level's place on the map, and the one number under which the player record stores its results.
#pragma once

#include <compare>

namespace glint {

struct LevelIndex {
    static constexpr int MAIN_PATH = 0;
    /// A level still being designed; its results are never stored.
    static constexpr int IN_PROGRESS_BRANCH = -1;
    /// The level played on the very first start, before the map is shown.
    static constexpr int LEVEL_ZERO_BRANCH = -2;

    /// From 0 within the branch.
    int Number = 0;
    /// A positive branch leaves the main path at that level, counted from 1.
    int Branch = MAIN_PATH;

    static constexpr LevelIndex FromCodified(int index) { return {(index & 0xFFFF) - 1, index >> 16}; }

    /// Main-path levels have the indices 1, 2, 3 and so on.
    constexpr int CodifiedIndex() const {
        return static_cast<int>((static_cast<unsigned>(Number) + 1) | (static_cast<unsigned>(Branch) << 16));
    }

    auto operator<=>(const LevelIndex&) const = default;
};

}  // namespace glint
