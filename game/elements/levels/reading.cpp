/*
 * Checks values of a level file while reading them, and calls Fail on the very value or record at
 * fault, so that the error points to its place in the file. The other readers of this folder build
 * on these checks and rely on the ranges they enforce.
 */
#include "elements/levels/reading.h"

#include <fmt/core.h>

namespace glint::levels {

float NumberIn(const Data& value, float least, float most) {
    const float number = value.Float();
    if (number < least || number > most) value.Fail(fmt::format("must be from {} to {}", least, most));
    return number;
}

int CountIn(const Data& value, int least, int most) {
    // The range is checked on the float first, so that a huge number never reaches the conversion
    // to int.
    NumberIn(value, static_cast<float>(least), static_cast<float>(most));
    return value.Int();
}

Vec2 Extent(const Data& value) {
    const Vec2 extent = Read<Vec2>(value);
    // Testing the smaller and the larger side covers both, and also rules out zero and negative
    // sizes, by which later code divides.
    if (std::min(extent.x, extent.y) < 0.05f || std::max(extent.x, extent.y) > LONGEST) {
        value.Fail(fmt::format("must be from 0.05 to {}", LONGEST));
    }
    return extent;
}

std::vector<Vec2> Points(const Data& list, int least) {
    if (list.Size() < least) list.Fail(fmt::format("needs at least {} points", least));
    std::vector<Vec2> points;
    for (const Data& point : list.Items()) {
        if (!point.IsList() || point.Size() != 2) point.Fail("expected a point, [x, y]");
        points.emplace_back(NumberIn(point[0], -LONGEST, LONGEST), NumberIn(point[1], -LONGEST, LONGEST));
    }
    return points;
}

void AllowOnly(const Data& record, std::initializer_list<Keys> lists) {
    for (const auto& member : record.Members()) {
        const auto listsIt = [&](Keys keys) { return std::ranges::count(keys, member.first) > 0; };
        // A "note" is let through in any record.
        if (member.first != "note" && std::ranges::none_of(lists, listsIt)) member.second.Fail("means nothing here");
    }
}

// The result views the text of `keys`, not of the record, so it stays valid as long as the key
// list does. The search goes on after a hit in order to notice a second key.
std::string_view OneOf(const Data& record, Keys keys) {
    std::string_view found;
    for (const std::string_view key : keys) {
        if (!record.Find(key)) continue;
        if (!found.empty()) record.Fail(fmt::format("has both \"{}\" and \"{}\"", found, key));
        found = key;
    }
    return found;
}

}  // namespace glint::levels
