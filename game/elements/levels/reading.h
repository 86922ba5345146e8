/// Small helpers for reading a level file's values and writing a scene's.
#pragma once

#include <nlohmann/json.hpp>
#include <span>

#include "engine/scene/fields.h"

namespace glint::levels {

using Json = nlohmann::ordered_json;
using Keys = std::span<const std::string_view>;

/// Generous limits that turn a slip of the finger into an error rather than a frozen game.
inline constexpr int MOST_PIECES = 2000;
inline constexpr float LONGEST = 100;

inline Json ToJson(Vec2 point) { return {point.x, point.y}; }

float NumberIn(const Data& value, float least, float most);
int CountIn(const Data& value, int least, int most = MOST_PIECES);
/// A length, or a pair of them.
Vec2 Extent(const Data& value);
std::vector<Vec2> Points(const Data& list, int least);

/// Fails on a key that is in none of the lists.
void AllowOnly(const Data& record, std::initializer_list<Keys> lists);
/// Which of the keys the record has; empty for none. Two are an error.
std::string_view OneOf(const Data& record, Keys keys);

}  // namespace glint::levels
