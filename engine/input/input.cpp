/*
 * Both faces of one shared `InputState`: `Input` reads its current snapshot, and `InputFeed`
 * appends to its queue. The two meet in `BeginFrame`, which moves queued events into the snapshot,
 * so feeding something mid-frame does not change what readers see.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/input_state.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

using Kind = InputEvent::Kind;

InputState& State() { return World::Service<InputState>(); }
const Touch* FirstTouch() { return State().touches.empty() ? nullptr : &State().touches.front(); }
bool Holds(const std::vector<Key>& keys, Key key) { return std::ranges::find(keys, key) != keys.end(); }
void Queue(InputEvent event) { State().queue.push_back(std::move(event)); }

}  // namespace

// Views the stored vector, so it must not be kept past the next `BeginFrame`.
std::span<const Touch> Input::Touches() { return State().touches; }
Vec2 Input::PointerPosition() { return FirstTouch() ? FirstTouch()->position : State().mousePosition; }
bool Input::PointerPressed() { return FirstTouch() && FirstTouch()->phase == TouchPhase::Began; }
bool Input::PointerHeld() { return FirstTouch() && FirstTouch()->IsDown(); }
// Also true for a cancelled touch; check the phase where a click must not follow.
bool Input::PointerReleased() { return FirstTouch() && !FirstTouch()->IsDown(); }
float Input::Wheel() { return State().wheel; }
bool Input::KeyPressed(Key key) { return Holds(State().pressedKeys, key); }
// Taking a press leaves `KeyPressed` true for everyone else. The list of taken keys is emptied
// with the next snapshot.
bool Input::TakeKeyPress(Key key) {
    if (!KeyPressed(key) || Holds(State().takenKeys, key)) return false;
    State().takenKeys.push_back(key);
    return true;
}
// A key that goes down and up within one snapshot is pressed and released there, but not held.
bool Input::KeyHeld(Key key) { return Holds(State().heldKeys, key); }
bool Input::KeyReleased(Key key) { return Holds(State().releasedKeys, key); }
std::span<const Key> Input::PressedKeys() { return State().pressedKeys; }
std::string_view Input::TypedText() { return State().typedText; }
// Takes effect ahead of the queue at the next snapshot, whereas `CancelAll` waits its turn behind
// earlier events.
void Input::EndTouches() { State().endTouches = true; }

void InputFeed::Press(Vec2 position, int touch) { Queue({Kind::Press, position, touch}); }
void InputFeed::Move(Vec2 position, int touch) { Queue({Kind::Move, position, touch}); }
void InputFeed::Release(Vec2 position, int touch) { Queue({Kind::Release, position, touch}); }
void InputFeed::CancelAll() { Queue({Kind::CancelAll}); }
void InputFeed::Scroll(float notches) { Queue({.kind = Kind::Scroll, .notches = notches}); }
void InputFeed::PressKey(Key key) { Queue({.kind = Kind::KeyDown, .key = key}); }
void InputFeed::ReleaseKey(Key key) { Queue({.kind = Kind::KeyUp, .key = key}); }
// Copies the text, since the caller's buffer may be gone by the time the event is applied.
void InputFeed::Type(std::string_view text) { Queue({.kind = Kind::Text, .text = std::string(text)}); }
void InputFeed::BeginFrame(float realDelta) { State().BeginFrame(realDelta); }

}  // namespace glint
