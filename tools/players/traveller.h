/// A player who goes through the whole game by input alone: map, dialogs, tutorials and levels.
#pragma once

#include <string_view>

namespace glint {

class Driver;
class RandomStream;

/// Plays on from wherever the game stands until the main levels up to `lastLevel` and the side branches that leave
/// them are won, and their chests opened. It waits at road blocks by moving the calendar. Given `haltAt`, it stops as
/// soon as a dialog of that name is on show, and leaves it there. False if it gets stuck.
bool TravelTo(Driver& driver, int lastLevel, RandomStream& random, std::string_view haltAt = {});

}  // namespace glint
