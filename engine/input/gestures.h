/// Recognises drags, taps, long presses, swipes and pinches in the touches of each frame.
#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/scene/signal.h"

namespace glint {

enum class GestureKind { Drag, Tap, LongPress, Swipe, Pinch };
/// Drags and pinches go through all three; the others come once, as `Ended`.
enum class GestureState { Started, InProgress, Ended };
enum class SwipeDirection { None, Left, Right, Up, Down };

/// Positions are in the pixels of `Touch`.
struct Gesture {
    GestureKind kind = GestureKind::Tap;
    GestureState state = GestureState::Ended;
    /// The first of its fingers.
    Touch finger;
    /// For a pinch, midway between the fingers.
    Vec2 position;
    Vec2 startPosition;
    /// The movement in this frame, which may be zero.
    Vec2 delta;
    SwipeDirection direction = SwipeDirection::None;
    /// How much wider a pinch has become in this frame.
    float gapDelta = 0;
};

enum class FingerEventKind { Down, Hover, Stationary, Move, Up };

struct FingerEvent {
    FingerEventKind kind;
    Touch finger;
};

/// Signals come before the frame's other hooks, with one drag movement per frame at most, and wherever the touch
/// lies: widgets hide nothing from it. One finger at a time makes gestures; a second turns them into a pinch.
class Gestures {
public:
    static Gestures& Get();

    /// A drag may follow a long press; neither ends in a tap. A swipe is a drag that ends quickly and at speed.
    Signal<const Gesture&> dragged, tapped, longPressed, swiped, pinched;
    Signal<const FingerEvent&> fingerDown, fingerUp;
    /// These hear everything, after the signals above.
    Signal<const Gesture&> anyGesture;
    Signal<const FingerEvent&> anyFinger;

    /// How far a touch must stray, in pixels, before it is a drag.
    static float DragThreshold();

    /// The runtime calls this once per frame, after the input snapshot.
    void Recognize();

private:
    /// What has become of the finger that is being followed.
    struct Stroke {
        bool dragging = false;
        bool longPressed = false;
    };

    void Follow(const Touch& touch);
    void Finish(const Touch& touch);
    void FollowPinch(const Touch& first, const Touch& second);
    void FollowHover();
    void Announce(const Gesture& gesture) const;
    void Announce(const FingerEvent& event) const;

    std::optional<Stroke> _stroke;
    bool _pinching = false;
    Vec2 _lastPointer;
};

}  // namespace glint
