/// Working the cannon as a player does: with a finger.
#pragma once

namespace glint {

class Driver;

/// Drags until the barrel stands at that angle. False when it will not go there, as while the controls are held.
bool AimAt(Driver& driver, float degrees);

/// Taps the board. False when no ball left the cannon.
bool Fire(Driver& driver);

}  // namespace glint
