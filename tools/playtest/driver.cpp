/*
 * Plays the game one frame at a time and feeds it touches and keys, so that each gesture is put
 * into the input feed first and seen by the frame that follows. Waiting, gestures and drawing all
 * come down to the private `Frame` overload, which sets the picture's size and moves the runtime
 * on by one target frame interval. The offscreen window and its painter come into being with the
 * first call that draws, and are kept from then on.
 */
#include "tools/playtest/driver.h"

#include "core/bus/messenger.h"
#include "engine/host/window.h"
#include "engine/input/device_events.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <utility>

namespace glint {

struct Driver::Eyes {
    Eyes(int width, int height) : window({.width = width, .height = height, .offscreen = true}) {}

    // Declared before the painter, which is built from it and has to be destroyed first.
    Window window;
    Painter painter{window};
};

namespace {

/// The window's size, kept where `WindowPointAt` finds it.
struct WindowSize {
    int width = 0, height = 0;
};

}  // namespace

// Flips y, because callers measure from the top and the input feed from the bottom: in a picture
// of 400 by 800, (0.5, 0.25) becomes the pixel (200, 600).
Vec2 PointAt(float x, float y) { return Vec2(x, 1 - y) * Vec2(Screen::Width(), Screen::Height()); }

Vec2 WindowPointAt(float x, float y) {
    const WindowSize& window = World::Service<WindowSize>();
    return PicturePlacement::Of(window.width, window.height).InPicture({x, y});
}

Driver::Driver(Runtime& runtime)
    : _runtime(runtime),
      _windowWidth(Screen::Width()),
      _windowHeight(Screen::Height()),
      _broadcasts(std::make_shared<decltype(_broadcasts)::element_type>()) {
    World::Service<WindowSize>() = {_windowWidth, _windowHeight};
    Messenger::Observe(
        [seen = _broadcasts](std::string_view event) { (*seen)[std::string(event)] = Time::FrameCount(); });
}

// Defined here, where `Eyes` is a complete type, because the `unique_ptr` to it cannot be
// destroyed without one.
Driver::~Driver() = default;

void Driver::Frame() { Frame(nullptr); }

void Driver::Frame(const std::function<void()>& draw) {
    // As the real window's host does before each frame: the game sees only the picture inside the bars.
    const PixelRect picture = Letterbox(_windowWidth, _windowHeight);
    Screen::Resize(picture.width, picture.height);
    _runtime.Frame(1.0 / Time::TargetFrameRate(), draw);
}

void Driver::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

// The condition is looked at before the clock, so one that already holds costs no frame, and one
// that comes true in the last frame still counts.
bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The microsecond taken off keeps rounding in the summed frame times from costing one frame
    // more.
    const double end = Time::PreciseReal() + seconds - 1e-6;
    while (!condition()) {
        if (Time::PreciseReal() >= end) return false;
        Frame();
    }
    return true;
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Driver::Press(Vec2 point) {
    InputFeed::Press(point);
    _finger = point;
    Frame();
}

void Driver::MoveTo(Vec2 point, float seconds) {
    const Vec2 from = _finger.value_or(point);
    const double start = Time::PreciseReal();
    for (float done = 0; done < 1;) {
        // Aims at where the finger should be once the coming frame has passed. With 0 seconds this
        // is 1 at once, so a tap takes three frames: press, move, release.
        done = seconds > 0 ? static_cast<float>(Time::PreciseReal() + Time::RealDelta() - start) / seconds : 1;
        _finger = done < 1 ? Lerp(from, point, done) : point;
        InputFeed::Move(*_finger);
        Frame();
    }
}

void Driver::Release() {
    if (!_finger) return;
    InputFeed::Release(*std::exchange(_finger, std::nullopt));
    Frame();
}

void Driver::PressKey(Key key) {
    InputFeed::PressKey(key);
    // The game gets one frame with the key down before it comes up.
    Frame();
    InputFeed::ReleaseKey(key);
    Frame();
}

Driver::Eyes& Driver::OpenEyes() {
    if (!_eyes) _eyes = std::make_unique<Eyes>(_windowWidth, _windowHeight);
    return *_eyes;
}

Bitmap Driver::Look() {
    Bitmap seen;
    Frame([&] {
        Painter& painter = OpenEyes().painter;
        painter.DrawFrame();
        seen = painter.ReadWindow();
    });
    return seen;
}

int Driver::DrawFrame() {
    Frame([&] { OpenEyes().painter.DrawFrame(); });
    _eyes->painter.Finish();
    return _eyes->painter.DrawCalls();
}

int Driver::LastBroadcastFrame(std::string_view event) const {
    const auto found = _broadcasts->find(event);
    return found == _broadcasts->end() ? -1 : found->second;
}

}  // namespace glint
