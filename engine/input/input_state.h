/// Turns the stream of device events into one snapshot per frame.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace glint {

struct InputEvent {
    enum class Kind { Press, Move, Release, CancelAll, Scroll, KeyDown, KeyUp, Text };

    Kind kind;
    Vec2 position{0};
    int touch = 0;
    float notches = 0;
    Key key = Key::None;
    std::string text{};
};

class InputState {
public:
    std::deque<InputEvent> queue;

    std::vector<Touch> touches;
    Vec2 mousePosition{0};
    float wheel = 0;
    std::vector<Key> pressedKeys, heldKeys, releasedKeys;
    /// Presses of this frame that a reader has already acted on.
    std::vector<Key> takenKeys;
    std::string typedText;
    /// The touches that are down end as the next snapshot begins, before the events that wait for it.
    bool endTouches = false;

    void BeginFrame(float realDelta);

private:
    void ForgetLastFrame(float realDelta);
    Touch* FindTouch(int id);
    bool WouldHideAnEdge(const InputEvent& event);
    void Apply(const InputEvent& event);
    void MoveTouch(const InputEvent& event, TouchPhase phase);
};

}  // namespace glint
