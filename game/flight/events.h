/// The bus events that balls, the cannon and the board's gestures send or listen to.
#pragma once

#include <string>
#include <vector>

#include "core/bus/event.h"
#include "core/kinds.h"
#include "engine/math/math.h"

namespace glint {

class Ball;
class Fireball;
class Hole;
class SceneObject;

namespace events {

inline constexpr Event<Ref<SceneObject>> BallShot{"BallShot"};
/// A fired ball, or a duplicate, has entered play.
inline constexpr Event<Ref<SceneObject>> BallInScene{"BallInScene"};
/// The ball has come to rest, or has landed in the collection box.
inline constexpr Event<Ref<Ball>> BallInTheBox{"BallInTheBox"};
inline constexpr Event<Ref<Hole>, Ref<Ball>> BallInTheHole{"BallInTheHole"};
/// The ball, and whether its death was a normal one.
inline constexpr Event<Ref<Ball>, bool> BallDied{"BallDied"};
/// The old ball and the one that replaces it.
inline constexpr Event<Ref<Ball>, Ref<Ball>> BallConverted{"BallConverted"};
/// The ball and its copy.
inline constexpr Event<Ref<Ball>, Ref<Ball>> BallDuplicated{"BallDuplicated"};
inline constexpr Event<Ref<Ball>, Ref<SceneObject>> CoverMelted{"CoverMelted"};
inline constexpr Event<> RemainingBallsUpdated{"RemainingBallsUpdated"};

/// The score, and what is left of the goal.
inline constexpr Event<int, float> GameLost{"GameLost"};
/// The physics step before and after.
inline constexpr Event<float, float> FixedDeltaTimeUpdated{"FixedDeltaTimeUpdated"};
inline constexpr Event<PowerUpType> PowerUpSelected{"PowerUpSelected"};
inline constexpr Event<bool> PausePhysics{"PausePhysics"};
/// True while a dialog or a power-up has the player's attention.
inline constexpr Event<bool> CannonLoseFocus{"CannonLoseFocus"};

/// A drag's movement, in pixels.
inline constexpr Event<Vec3> FingerMoved{"FingerMoved"};
/// These two carry a point of the world.
inline constexpr Event<Vec3> BombMoved{"BombMoved"};
inline constexpr Event<Vec3> Tap{"Tap"};
inline constexpr Event<> Shoot{"Shoot"};
inline constexpr Event<> LongPress{"LongPress"};
inline constexpr Event<> FingerDown{"FingerDown"};
inline constexpr Event<> FingerUp{"FingerUp"};

inline constexpr Event<bool> EnableControl{"EnableControl"};
/// The gesture events that may go out, and whether they replace those allowed so far. No names allows all.
inline constexpr Event<std::vector<std::string>, bool> FilterMessages{"FilterMessages"};
inline constexpr Event<> BombDrag{"BombDrag"};
inline constexpr Event<> BombDragFinished{"BombDragFinished"};

}  // namespace events
}  // namespace glint
