/// The row of covers over the holes, which a level switches on digit by digit.
#pragma once

#include <string_view>
#include <vector>
#include "engine/scene/component.h"

namespace glint {

class HoleCover;

class HoleCovers final : public Component {
public:
    /// A value for each cover in turn: 0 leaves it alone, 1 shows the hole open, and n takes n - 1 hits to break.
    using Table = std::vector<int>;

    /// From left to right.
    std::vector<Ref<HoleCover>> covers;

    static void Describe(TypeBuilder<HoleCovers>& type);

    /// Digits beyond the last cover are dropped; any other character reads as 0, with a warning.
    Table ReadTable(std::string_view digits) const;
    void Init(const Table& table, bool showFlurrikCovers) const;
};

}  // namespace glint
