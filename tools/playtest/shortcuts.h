/// Ways to reach a state of the game without playing up to it.
#pragma once

namespace glint {

/// Saves a record in which level zero and that many main levels are won with one star.
void WriteProgress(int levels);

}  // namespace glint
