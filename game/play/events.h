/// The bus events of a level in play.
#pragma once

#include <string>

#include "core/bus/event.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace glint {

class Ball;
class SceneObject;
struct LevelData;
enum class SpecialShot;

namespace events {

inline constexpr Event<> GameControllerStart{"GameControllerStart"};
/// With the name of the level's scene, before it loads and before there is a game mode.
inline constexpr Event<const LevelData*, std::string> LevelToLoad{"LevelToLoad"};
/// The loading panel has left, so the board may appear.
inline constexpr Event<> GenerateLevel{"GenerateLevel"};
/// With the progress of the sweep that reveals the board, from 0 to 1.
inline constexpr Event<float> StartAnimationInProgress{"StartAnimationInProgress"};
inline constexpr Event<> StartAnimationEnded{"StartAnimationEnded"};

inline constexpr Event<> BlizzardTutorialEnd{"BlizzardTutorialEnd"};
inline constexpr Event<> FlurriksTutorialFinished{"FlurriksTutorialFinished"};

inline constexpr Event<> TimeScaleUpdated{"TimeScaleUpdated"};
inline constexpr Event<> GameWon{"GameWon"};

inline constexpr Event<> ScoreChanged{"ScoreChanged"};
inline constexpr Event<Vec3, SpecialShot> ScoredSpecialShot{"ScoredSpecialShot"};

inline constexpr Event<> ColorDash{"ColorDash"};
inline constexpr Event<> SuperSlide{"SuperSlide"};
inline constexpr Event<> LongShot{"LongShot"};
/// The trick shots that earn a booster: the ball, the trick's number, and how many tiles could become one.
inline constexpr Event<Ref<Ball>, int, int> WallToWall{"WallToWall"};
inline constexpr Event<Ref<Ball>, int, int> RimshotMaster{"RimshotMaster"};
inline constexpr Event<Ref<Ball>, int, int> CrackTheCeiling{"CrackTheCeiling"};
inline constexpr Event<Ref<Ball>, int, int> BouncyBall{"BouncyBall"};
inline constexpr Event<Ref<Ball>, int, int> ScoreMultiplier{"ScoreMultiplier"};

/// Super aim has been chosen, and waits for Vessa's spell to reach the cannon.
inline constexpr Event<> SuperAimSelected{"SuperAimSelected"};

/// The sun blast's bomb has been placed.
inline constexpr Event<Ref<SceneObject>> BombAdded{"BombAdded"};
/// Any bomb, a moment after its blast.
inline constexpr Event<> BombExploded{"BombExploded"};

inline constexpr Event<> ShowMoreBallsPopUp{"ShowMoreBallsPopUp"};
/// Whether the player plays on, with how many balls, and the store item that brought them.
inline constexpr Event<bool, int, std::string> CloseMoreBallsPopUp{"CloseMoreBallsPopUp"};

inline constexpr Event<> FinalBounceEffectZoomIn{"FinalBounceEffectZoomIn"};
inline constexpr Event<> FinalBounceEffectZoomOut{"FinalBounceEffectZoomOut"};
/// The snowflakes are in place: time to fire the spare balls.
inline constexpr Event<> GameWinSequenceFinished{"GameWinSequenceFinished"};
inline constexpr Event<> FinalPartyEnded{"FinalPartyEnded"};

}  // namespace events
}  // namespace glint
