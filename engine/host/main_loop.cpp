#include "engine/host/main_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/host/window.h"
#include "engine/input/device_events.h"
#include "engine/render/painter.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"

namespace glint {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

class MainLoop {
public:
    MainLoop(Runtime& runtime, Window& window) : _runtime(runtime), _window(window), _painter(window) {}

    void Run() {
        while (!Application::WantsToQuit()) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) Handle(event);
            if (!_minimised) {
                PlayFrame();
            } else if (SDL_WaitEvent(&event)) {
                Handle(event);
                _lastFrame = Clock::now();
            }
        }
    }

private:
    void Handle(const SDL_Event& event) {
        const PixelRect picture = _window.Picture();
        FeedDeviceEvent(event, {_window.SizeInPoints(), _window.SizeInPixels(), Vec2(picture.x, picture.y)});
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type != SDL_WINDOWEVENT) return;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_FOCUS_GAINED: _minimised = false; break;
            default: return;
        }
        _runtime.SetPaused(_minimised);
    }

    void PlayFrame() {
        const Clock::time_point start = Clock::now();
        const PixelRect picture = _window.Picture();
        Screen::Resize(picture.width, picture.height);
        _runtime.Frame(Duration(start - std::exchange(_lastFrame, start)).count(), [this] { _painter.DrawFrame(); });
        _window.Present();

        // Deadlines follow one another, so that oversleeping in one frame is made up in the next.
        const auto period = std::chrono::round<Clock::duration>(Duration(1.0 / Time::TargetFrameRate()));
        _deadline = std::max(_deadline + period, Clock::now());
        std::this_thread::sleep_until(_deadline);
    }

    Runtime& _runtime;
    Window& _window;
    Painter _painter;
    Clock::time_point _lastFrame = Clock::now(), _deadline = _lastFrame;
    bool _minimised = false;
};

}  // namespace

void RunInWindow(Runtime& runtime, Window& window) { MainLoop(runtime, window).Run(); }

}  // namespace glint
