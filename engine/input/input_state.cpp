/*
 * Builds each snapshot in a fixed order: clear what lasted one frame, cancel touches if asked,
 * then apply queued events from the front. `WouldHideAnEdge` stops that loop at the first event
 * that would erase something readers have not yet seen. That event and all behind it wait for the
 * next frame, which keeps their order.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <utility>

#include "engine/host/application.h"

namespace glint {

using Kind = InputEvent::Kind;

namespace {

// The far edges are outside: in a picture 1280 wide, x = 1279.5 is in and 1280 is not.
bool InPicture(Vec2 position) {
    return position.x >= 0 && position.y >= 0 && position.x < float(Screen::Width()) &&
           position.y < float(Screen::Height());
}

}  // namespace

void InputState::BeginFrame(float realDelta) {
    ForgetLastFrame(realDelta);
    if (std::exchange(endTouches, false)) {
        // Their later moves and their release find no touch, and are lost.
        for (Touch& touch : touches) touch.phase = TouchPhase::Canceled;
    }
    // A press and release that arrive together take two frames. The first applies the press and
    // stops; in the second the touch is `Stationary`, so the release goes through.
    for (; !queue.empty() && !WouldHideAnEdge(queue.front()); queue.pop_front()) Apply(queue.front());
    // Comes last so that touches begun in this frame get it as well.
    for (Touch& touch : touches) touch.deltaTime = realDelta;
}

void InputState::ForgetLastFrame(float realDelta) {
    // Touches that ended have been visible for one frame and go now, which frees their id for a
    // new press.
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
        touch.duration += realDelta;
    }
    wheel = 0;
    pressedKeys.clear();
    takenKeys.clear();
    releasedKeys.clear();
    typedText.clear();
}

Touch* InputState::FindTouch(int id) {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

/// A snapshot holds one phase per touch and one press per key; an event that would overwrite it waits for the next.
bool InputState::WouldHideAnEdge(const InputEvent& event) {
    const Touch* touch = FindTouch(event.touch);
    switch (event.kind) {
        // A new press waits until the ended touch with its id has been removed.
        case Kind::Press: return touch && !touch->IsDown();
        case Kind::Move:
        case Kind::Release: return touch && touch->phase == TouchPhase::Began;
        case Kind::CancelAll: return std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0;
        // Down, up and down again of one key spreads over two frames. Different keys can share
        // one.
        case Kind::KeyDown: return std::ranges::count(pressedKeys, event.key) > 0;
        // Scrolling and text add up, and a key's release is listed apart from its press, so none
        // of these needs to wait.
        default: return false;
    }
}

void InputState::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::Press:
            // The bars beside the picture are not the game's: what begins on them touches nothing.
            if (!FindTouch(event.touch) && InPicture(event.position)) {
                touches.push_back({.id = event.touch, .position = event.position, .startPosition = event.position});
            }
            mousePosition = event.position;
            break;
        case Kind::Move: MoveTouch(event, TouchPhase::Moved); break;
        case Kind::Release: MoveTouch(event, TouchPhase::Ended); break;
        case Kind::CancelAll:
            for (Touch& touch : touches) {
                // A touch that already ended in this frame keeps `Ended`, and with it its tap.
                if (touch.IsDown()) touch.phase = TouchPhase::Canceled;
            }
            releasedKeys.insert(releasedKeys.end(), heldKeys.begin(), heldKeys.end());
            heldKeys.clear();
            break;
        case Kind::Scroll: wheel += event.notches; break;
        case Kind::KeyDown:
            pressedKeys.push_back(event.key);
            heldKeys.push_back(event.key);
            break;
        case Kind::KeyUp:
            // A key that `CancelAll` let go is no longer held, so its real release is not reported
            // a second time.
            if (std::erase(heldKeys, event.key) > 0) releasedKeys.push_back(event.key);
            break;
        case Kind::Text: typedText += event.text; break;
    }
}

void InputState::MoveTouch(const InputEvent& event, TouchPhase phase) {
    // Set before the lookup, so that a mouse without a pressed button still moves the pointer.
    mousePosition = event.position;
    Touch* touch = FindTouch(event.touch);
    if (!touch || !touch->IsDown()) return;
    // A move to the same place leaves the touch `Stationary`; a release there must still end it.
    if (phase == TouchPhase::Moved && event.position == touch->position) return;
    // Several moves in one frame add up: from 10 to 14 and back to 13 gives 4 - 1 = 3.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = phase;
}

}  // namespace glint
