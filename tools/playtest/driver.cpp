#include "tools/playtest/driver.h"

#include "core/bus/messenger.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"

namespace glint {

struct Driver::Eyes {
    Window window{{.width = Screen::Width(), .height = Screen::Height(), .offscreen = true}};
    Painter painter{window};
};

Vec2 PointAt(float x, float y) { return Vec2(x, 1 - y) * Vec2(Screen::Width(), Screen::Height()); }

Driver::Driver(Runtime& runtime)
    : _runtime(runtime), _broadcasts(std::make_shared<decltype(_broadcasts)::element_type>()) {
    Messenger::Observe(
        [seen = _broadcasts](std::string_view event) { (*seen)[std::string(event)] = Time::FrameCount(); });
}

Driver::~Driver() = default;

void Driver::Frame() { Frame(nullptr); }
void Driver::Frame(const std::function<void()>& draw) { _runtime.Frame(1.0 / Time::TargetFrameRate(), draw); }

void Driver::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    const double end = Time::PreciseReal() + seconds - 1e-6;
    while (!condition()) {
        if (Time::PreciseReal() >= end) return false;
        Frame();
    }
    return true;
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    InputFeed::Press(from);
    Frame();
    const double start = Time::PreciseReal();
    for (float done = 0; done < 1;) {
        done = seconds > 0 ? static_cast<float>(Time::PreciseReal() + Time::RealDelta() - start) / seconds : 1;
        InputFeed::Move(Lerp(from, to, done));
        Frame();
    }
    InputFeed::Release(to);
    Frame();
}

void Driver::PressKey(Key key) {
    InputFeed::PressKey(key);
    Frame();
    InputFeed::ReleaseKey(key);
    Frame();
}

Driver::Eyes& Driver::OpenEyes() {
    if (!_eyes) _eyes = std::make_unique<Eyes>();
    return *_eyes;
}

void Driver::Screenshot(const std::string& file) {
    Frame([&] { OpenEyes().painter.SaveScreenshot(file); });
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
