/// The two automatic players. Both play through real input, use no power-up or coin, and decline every offer.
#pragma once

#include <string_view>

namespace glint {

class Driver;
class RandomStream;

enum class Player {
    /// Tries shots on copies of the game and fires the best: proof that a level can be won.
    Careful,
    /// Aims at a goal by the aim line alone, about two degrees off: the measure of how hard a level is.
    Casual
};

struct PlayResult {
    /// False when the level came to neither a win nor a loss.
    bool decided = false;
    /// It stopped at the dialog that it was told to leave up.
    bool halted = false;
    bool won = false;
    int shots = 0;
    /// The least number of balls with which the same shots would have been possible.
    int ballsNeeded = 0;
};

/// Plays the present level until it is won or lost. Given `haltAt`, it stops as soon as a dialog of that name is on
/// show, and leaves it there.
PlayResult PlayLevel(Driver& driver, Player player, RandomStream& random, std::string_view haltAt = {});

}  // namespace glint
