/*
 * Reads the touch snapshot once per frame and turns it into signals. A touch that begins alone
 * opens a `_stroke`, which `Follow` carries through long press and drag until `Finish` closes it
 * with a tap, a drag end or a swipe. A second touch closes the stroke early and hands over to
 * `FollowPinch`. Each result leaves through one of the `Announce` overloads, which emit the
 * specific signal before the general one.
 */
#include "engine/input/gestures.h"

#include <utility>

#include "engine/host/application.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

constexpr float DRAG_INCHES = 0.07f;
constexpr float LONG_PRESS_SECONDS = 0.6f;
constexpr float SWIPE_INCHES = 0.25f;
constexpr float SWIPE_INCHES_PER_SECOND = 2;

Gesture Made(GestureKind kind, const Touch& touch, GestureState state = GestureState::Ended) {
    return {kind, state, touch, touch.position, touch.startPosition, touch.delta};
}

FingerEventKind FingerEventOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return FingerEventKind::Down;
        case TouchPhase::Moved: return FingerEventKind::Move;
        case TouchPhase::Stationary: return FingerEventKind::Stationary;
        default: return FingerEventKind::Up;
    }
}

// The distance needed grows with the time taken: after 0.1 s it is the minimum of 0.25 inches,
// after 0.5 s a full inch. An exact diagonal counts as vertical.
SwipeDirection SwipeOf(const Touch& touch) {
    const Vec2 travel = (touch.position - touch.startPosition) / Screen::Dpi();
    if (glm::length(travel) < std::max(SWIPE_INCHES, SWIPE_INCHES_PER_SECOND * touch.duration)) {
        return SwipeDirection::None;
    }
    if (std::abs(travel.x) > std::abs(travel.y)) return travel.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return travel.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

}  // namespace

Gestures& Gestures::Get() { return World::Service<Gestures>(); }

float Gestures::DragThreshold() { return DRAG_INCHES * Screen::Dpi(); }

void Gestures::Recognize() {
    // The span stays valid while listeners run: feeding input only queues it, and
    // `Input::EndTouches` only sets a flag.
    const std::span<const Touch> touches = Input::Touches();
    for (const Touch& touch : touches) {
        if (touch.IsDown()) Announce({FingerEventOf(touch.phase), touch});
    }
    // A finger left over from a pinch is no longer in `Began`, so it starts no stroke and makes
    // neither drag nor tap.
    if (touches.size() == 1 && touches[0].phase == TouchPhase::Began) _stroke = Stroke{};
    // An open stroke guarantees a touch here. It closes in the frame in which its finger lifts,
    // and the snapshot keeps a lifted touch for that frame.
    if (_stroke) Follow(touches[0]);
    if (touches.size() > 1) FollowPinch(touches[0], touches[1]);
    // Lifting comes last, so that listeners never hear of movement from a finger that has gone.
    for (const Touch& touch : touches) {
        if (!touch.IsDown()) Announce({FingerEventKind::Up, touch});
    }
    FollowHover();
}

void Gestures::Follow(const Touch& touch) {
    // The delta of `Started` covers this frame alone. The way covered below the threshold shows
    // only in `position` minus `startPosition`.
    if (!_stroke->dragging && glm::distance(touch.position, touch.startPosition) > DragThreshold()) {
        _stroke->dragging = true;
        Announce(Made(GestureKind::Drag, touch, GestureState::Started));
    } else if (_stroke->dragging && (touch.IsDown() || touch.delta != Vec2(0))) {
        // A finger that moves as it lifts still reports that last movement here, because the
        // closing event carries a zero delta. While it is down, a resting finger reports too.
        Announce(Made(GestureKind::Drag, touch, GestureState::InProgress));
    } else if (!_stroke->dragging && touch.IsDown() && touch.duration >= LONG_PRESS_SECONDS) {
        // The flag makes this fire once per stroke and later rules out the tap.
        if (!std::exchange(_stroke->longPressed, true)) Announce(Made(GestureKind::LongPress, touch));
    }
    // Not part of the chain above: a quick flick can start its drag and end it in the same frame.
    if (!touch.IsDown() || Input::Touches().size() > 1) Finish(touch);
}

void Gestures::Finish(const Touch& touch) {
    // The stroke is cleared before anything is announced.
    const Stroke stroke = *std::exchange(_stroke, std::nullopt);
    // False for a cancelled touch and when a second finger lands. A drag then still ends, but no
    // tap or swipe follows.
    const bool lifted = touch.phase == TouchPhase::Ended;
    if (!stroke.dragging) {
        if (lifted && !stroke.longPressed) Announce(Made(GestureKind::Tap, touch));
        return;
    }
    Gesture end = Made(GestureKind::Drag, touch);
    end.delta = Vec2(0);
    Announce(end);
    end.kind = GestureKind::Swipe;
    end.direction = SwipeOf(touch);
    if (lifted && end.direction != SwipeDirection::None) Announce(end);
}

void Gestures::FollowPinch(const Touch& first, const Touch& second) {
    const float gap = glm::distance(first.position, second.position);
    // Subtracting the deltas gives last frame's gap. Fingers at 100 and 300, the second having
    // moved by 20, are 200 apart now and were 180 apart, so the result is 20.
    const float gapDelta = gap - glm::distance(first.position - first.delta, second.position - second.delta);
    const bool held = first.IsDown() && second.IsDown();
    // A pinch starts only once the gap changes. From then on it reports in each frame, even with a
    // zero `gapDelta`, until one of the two fingers is no longer down.
    if (!_pinching && (!held || gapDelta == 0)) return;
    const GestureState state = !held       ? GestureState::Ended
                               : _pinching ? GestureState::InProgress
                                           : GestureState::Started;
    _pinching = held;
    Announce({.kind = GestureKind::Pinch,
              .state = state,
              .finger = first,
              .position = (first.position + second.position) / 2.f,
              .startPosition = (first.startPosition + second.startPosition) / 2.f,
              .delta = (first.delta + second.delta) / 2.f,
              .gapDelta = gapDelta});
}

void Gestures::FollowHover() {
    const Vec2 pointer = Input::PointerPosition();
    // Updated during touches too, so that the next hover does not report the whole way since the
    // last one.
    const Vec2 delta = pointer - std::exchange(_lastPointer, pointer);
    if (!Input::Touches().empty() || delta == Vec2(0)) return;
    Announce({FingerEventKind::Hover, Touch{.phase = TouchPhase::Moved, .position = pointer, .delta = delta}});
}

void Gestures::Announce(const Gesture& gesture) const {
    switch (gesture.kind) {
        case GestureKind::Drag: dragged.Emit(gesture); break;
        case GestureKind::Tap: tapped.Emit(gesture); break;
        case GestureKind::LongPress: longPressed.Emit(gesture); break;
        case GestureKind::Swipe: swiped.Emit(gesture); break;
        case GestureKind::Pinch: pinched.Emit(gesture); break;
    }
    anyGesture.Emit(gesture);
}

// Hover, move and stationary events have no signal of their own and reach `anyFinger` alone.
void Gestures::Announce(const FingerEvent& event) const {
    if (event.kind == FingerEventKind::Down) fingerDown.Emit(event);
    if (event.kind == FingerEventKind::Up) fingerUp.Emit(event);
    anyFinger.Emit(event);
}

}  // namespace glint
