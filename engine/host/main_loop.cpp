/*
 * Runs the game in its window: each round handles the waiting events, then plays, draws and
 * presents one frame and sleeps until the next may start. While the window is minimised it blocks
 * on events instead and plays nothing. Handling events sets the quit request and the minimised
 * state that steer the loop, and the time of the last frame, shared by both branches, gives the
 * game its time step.
 */
#include "engine/host/main_loop.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "engine/host/frame_times.h"
#include "engine/host/log.h"
#include "engine/host/window.h"
#include "engine/input/device_events.h"
#include "engine/render/painter.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"

namespace glint {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Since the kernel started the process, to a hundredth of a second; none where the system does not tell.
std::optional<double> SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat"), uptime("/proc/uptime");
    std::string line;
    double sinceBoot = 0;
    if (!std::getline(stat, line) || !(uptime >> sinceBoot)) return std::nullopt;
    // The name in brackets may hold spaces; the start time is the 20th field after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // Each pass overwrites `field`, so the 20th stays in it; a line with too few fields leaves the
    // stream failed, which is checked below.
    for (int i = 0; i < 20 && fields >> field; ++i) {
    }
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!fields || ticksPerSecond <= 0) return std::nullopt;
    // Start time in ticks since boot: with an uptime of 5000 s, 499850 ticks at 100 a second give
    // 5000 - 4998.5 = 1.5 s.
    return sinceBoot - std::stod(field) / double(ticksPerSecond);
}

class MainLoop {
public:
    MainLoop(Runtime& runtime, Window& window)
        : _runtime(runtime), _window(window), _painter(window), _times(FrameTimes::FromEnvironment()) {}

    void Run() {
        while (!Application::WantsToQuit()) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) Handle(event);
            // The wait below asks about quitting again, since a quit among the events just handled
            // may have no further event after it to end the wait.
            if (!_minimised) {
                PlayFrame();
            } else if (!Application::WantsToQuit() && SDL_WaitEvent(&event)) {
                Handle(event);
                // The time spent waiting must not reach the game as one huge step, nor make the
                // next frame late.
                _lastFrame = Clock::now();
                _pacer.Restart(_lastFrame);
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
            // Hidden is how some desktops minimise, and nothing of the window can be seen either way.
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: _minimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_FOCUS_GAINED: _minimised = false; break;
            default: return;
        }
        // Reached only by the window events named above; the others have returned and leave the
        // pause as it is.
        _runtime.SetPaused(_minimised);
    }

    void PlayFrame() {
        const Clock::time_point start = Clock::now();
        // The process clock is read before the thread's here and after it at the end, so its span
        // encloses the main thread's. Neither is read when nothing is recorded.
        const double process = _times ? ProcessMilliseconds() : 0;
        const double processor = _times ? ThreadMilliseconds() : 0;
        const PixelRect picture = _window.Picture();
        Screen::Resize(picture.width, picture.height);
        // Both begin at the frame's start, so that the drawing time is zero if the callback is not
        // called.
        Clock::time_point drawn = start, drawing = start;
        // The step runs from the last frame's start to this one's, and so includes the sleep
        // between them.
        _runtime.Frame(Duration(start - std::exchange(_lastFrame, start)).count(), [&] {
            drawing = Clock::now();
            _painter.DrawFrame();
            drawn = Clock::now();
        });
        const Clock::time_point presenting = Clock::now();
        _window.Present();
        const Clock::time_point presented = Clock::now();
        if (!std::exchange(_shownOnce, true)) {
            if (const auto seconds = SecondsSinceProcessStart())
                Log::Info("First frame shown {:.2f} s after start", *seconds);
        }

        const int rate = Time::TargetFrameRate();
        // Must follow each presented frame, recorded or not, because it also moves the deadline
        // on. At 50 frames a second the period is 20 ms.
        const bool late = _pacer.Presented(presented, std::chrono::round<Clock::duration>(Duration(1.0 / rate)));
        if (_times) {
            const auto milliseconds = [](Clock::duration span) { return Duration(span).count() * 1000; };
            _times->Record({.at = Duration(start - _firstFrame).count(),
                            .work = milliseconds(presented - start),
                            .draw = milliseconds(drawn - drawing),
                            .present = milliseconds(presented - presenting),
                            .interval = milliseconds(presented - std::exchange(_lastPresented, presented)),
                            .mainThread = ThreadMilliseconds() - processor,
                            .process = ProcessMilliseconds() - process,
                            .targetRate = rate,
                            .late = late});
        }
        // Returns at once after a late frame, whose successor may start from the moment of
        // presenting. With a period of 20 ms, a frame presented 12 ms after its planned start
        // leaves 8 ms to sleep.
        std::this_thread::sleep_until(_pacer.Start());
    }

    Runtime& _runtime;
    Window& _window;
    Painter _painter;
    std::unique_ptr<FrameTimes> _times;
    // `_lastFrame` comes first because the other times and the pacer are initialised from it, in
    // the order of declaration.
    Clock::time_point _lastFrame = Clock::now(), _firstFrame = _lastFrame, _lastPresented = _lastFrame;
    /// Deadlines follow one another, so that oversleeping in one frame is made up in the next.
    FramePacer _pacer{_lastFrame};
    bool _minimised = false, _shownOnce = false;
};

}  // namespace

void RunInWindow(Runtime& runtime, Window& window) { MainLoop(runtime, window).Run(); }

}  // namespace glint
