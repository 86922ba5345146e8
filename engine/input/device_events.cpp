/*
 * Sorts SDL events by type, drops the ones that would count twice or mean nothing to the game, and
 * passes the rest to `InputFeed`. Mouse points and finger fractions both go through
 * `PicturePlacement::InPicture`, so they end up in the same picture pixels. Nothing reaches the
 * game at once: the feed queues what it gets for the next snapshot.
 */
#include "engine/input/device_events.h"

#include <SDL2/SDL_events.h>

#include "engine/host/window.h"
#include "engine/input/input.h"

namespace glint {
namespace {

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_F1: return Key::F1;
        case SDLK_F2: return Key::F2;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        // Codes 1 to 127 are ASCII in both enums, so 'a' (97) casts directly. From 128 on, `Key`
        // has its own numbering, where a cast would turn a foreign character into an arrow key;
        // unlisted codes therefore become `None`.
        default: return code > 0 && code <= SDLK_DELETE ? static_cast<Key>(code) : Key::None;
    }
}

/// The mouse is at a point of the window, a whole one: it stands for the middle of that point.
Vec2 MouseInPicture(int x, int y, const PicturePlacement& placement) {
    // The half also keeps the top row inside. In a 720 pixel window without bars, y = 0 gives
    // 719.5; without the half it would give 720, which is already outside the picture.
    return placement.InPicture((Vec2(x, y) + 0.5f) / placement.windowPoints);
}

void FeedButton(const SDL_MouseButtonEvent& event, const PicturePlacement& placement) {
    // Mouse events that SDL makes from fingers are skipped, as the finger events bring the same
    // press.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::Press : InputFeed::Release;
    // A function pointer carries no default arguments, so the touch must be named.
    feed(MouseInPicture(event.x, event.y, placement), InputFeed::MOUSE_TOUCH);
}

void FeedFinger(const SDL_TouchFingerEvent& event, const PicturePlacement& placement) {
    // The reverse echo: a finger event that SDL made from the mouse.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    constexpr SDL_FingerID ID_BITS = 0x3fffffff;
    // Thirty bits plus one fit an int and cannot give 0, so a finger is not mistaken for the
    // mouse. Finger 0 becomes touch 1.
    const int touch = InputFeed::MOUSE_TOUCH + 1 + static_cast<int>(event.fingerId & ID_BITS);
    // SDL gives finger positions as fractions of the window already, so no division by its size is
    // needed.
    const Vec2 position = placement.InPicture({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) InputFeed::Press(position, touch);
    if (event.type == SDL_FINGERMOTION) InputFeed::Move(position, touch);
    if (event.type == SDL_FINGERUP) InputFeed::Release(position, touch);
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    // Repeats of a held key are dropped, so that holding it counts as one press.
    if (key == Key::None || event.repeat) return;
    (event.type == SDL_KEYDOWN ? InputFeed::PressKey : InputFeed::ReleaseKey)(key);
}

}  // namespace

PicturePlacement PicturePlacement::Of(int width, int height) {
    const PixelRect picture = Letterbox(width, height);
    return {.windowPoints = Vec2(width, height), .windowPixels = Vec2(width, height), .origin = {picture.x, picture.y}};
}

// Turns y over, then moves the zero point to the picture's corner. In a 1000x1000 window the
// origin is (0, 125), so the fraction (0.5, 0.5) gives (500, 375), the middle of a 1000x750
// picture.
Vec2 PicturePlacement::InPicture(Vec2 fraction) const {
    return Vec2(fraction.x, 1 - fraction.y) * windowPixels - origin;
}

void FeedDeviceEvent(const SDL_Event& event, const PicturePlacement& placement) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: FeedButton(event.button, placement); break;
        case SDL_MOUSEMOTION:
            // SDL echoes fingers as mouse events; taking both would count each finger twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            InputFeed::Move(MouseInPicture(event.motion.x, event.motion.y, placement));
            break;
        case SDL_MOUSEWHEEL: InputFeed::Scroll(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger, placement); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(event.key); break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus may not arrive here, so
            // everything held is let go now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::CancelAll();
            break;
        default: break;
    }
}

}  // namespace glint
