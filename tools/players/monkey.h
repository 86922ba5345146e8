/// A player with no idea what it is doing, for finding what breaks.
#pragma once

namespace glint {

class Driver;
class RandomStream;

/// Random taps, drags, holds and presses of the back key. Half of the taps land on something clickable.
void PlayAsMonkey(Driver& driver, float seconds, RandomStream& random);

}  // namespace glint
