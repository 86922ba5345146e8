/// What the player's fingers, mouse and keyboard did, as a snapshot that holds still for one frame.
#pragma once

#include <span>
#include <string_view>

#include "engine/input/key.h"
#include "engine/math/math.h"

namespace glint {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger, or the mouse while its left button is down. Positions are pixels of the picture from its bottom left.
/// A touch begins in one frame and ends in a later one, however briefly it really lasted.
struct Touch {
    int id = 0;  ///< Constant for the life of the touch.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 startPosition{0};
    Vec2 delta{0};        ///< All movement since the previous frame.
    float deltaTime = 0;  ///< Real seconds since the previous frame.
    float duration = 0;   ///< Real seconds since the touch began.
    float pressure = 1;   ///< Always 1: no device we run on reports it.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

namespace Input {

/// Oldest first, including those that ended in this frame.
std::span<const Touch> Touches();

/// The pointer is the first touch or, without one, the hovering mouse.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

/// Notches turned in this frame, positive away from the player.
float Wheel();

bool KeyPressed(Key key);
/// A press that one reader acts on: true for the first caller in the frame in which the key went down, false for
/// every later caller in that frame, so that one press does one thing.
bool TakeKeyPress(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
/// The keys that went down in this frame, in order.
std::span<const Key> PressedKeys();
/// UTF-8 text typed in this frame.
std::string_view TypedText();

/// Every touch that is down now is over for the game as the next frame begins: it ends there without a tap or
/// click, as one that the device cancels, and whatever more that finger does until it lifts is lost. For what comes
/// up over a scene under a resting finger, to which that finger then belongs.
void EndTouches();

constexpr bool PressureSupported() { return false; }
constexpr float AccelerationX() { return 0; }

}  // namespace Input

/// The way in for devices and scripted play. What is fed shows in `Input` from the next frame on, in order.
namespace InputFeed {

constexpr int MOUSE_TOUCH = 0;

/// A press outside the picture, on a bar beside it, begins no touch, and so the touch's moves and release are lost.
void Press(Vec2 position, int touch = MOUSE_TOUCH);
/// Moving the mouse while it is not pressed only moves the pointer.
void Move(Vec2 position, int touch = MOUSE_TOUCH);
void Release(Vec2 position, int touch = MOUSE_TOUCH);
/// Ends every touch without a tap or click and lets go of every key, as when the window loses focus.
void CancelAll();
void Scroll(float notches);
void PressKey(Key key);
void ReleaseKey(Key key);
void Type(std::string_view text);

/// Makes the next snapshot. The runtime calls this first in every frame.
void BeginFrame(float realDelta);

}  // namespace InputFeed

}  // namespace glint
