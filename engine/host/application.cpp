#include "engine/host/application.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <ctime>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

constexpr float PICTURE_HEIGHT_INCHES = 5.625f;

double ReadClock(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Host {
    HostSettings settings;
    bool wantsToQuit = false;
    double calendarShift = 0;
    /// The boot clock cannot be set, and runs on while the machine sleeps.
    double bootDate = ReadClock(CLOCK_REALTIME) - ReadClock(CLOCK_BOOTTIME);

    double Date(double machineDate) const {
        return calendarShift + (settings.calendarStart ? *settings.calendarStart + Time::PreciseReal() : machineDate);
    }
};

Host& State() { return World::Service<Host>(); }

}  // namespace

void Application::Configure(const HostSettings& settings) {
    State().settings = settings;
#ifdef __GLIBC__
    // Pictures come and go with scenes, each tens of megabytes. Left to itself, the allocator raises the size from
    // which it maps memory of its own each time one is freed, and then keeps what later scenes free. A fixed limit
    // hands such memory back to the system at once.
    constexpr int MAPPED_FROM_BYTES = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM_BYTES);
#endif
}
const std::string& Application::DataFolder() { return State().settings.dataFolder; }
SystemLanguage Application::Language() { return State().settings.language; }
bool Application::IsDebugBuild() { return State().settings.debugBuild; }
void Application::Quit() { State().wantsToQuit = true; }
bool Application::WantsToQuit() { return State().wantsToQuit; }

int Screen::Width() { return State().settings.width; }
int Screen::Height() { return State().settings.height; }
float Screen::Dpi() { return static_cast<float>(Height()) / PICTURE_HEIGHT_INCHES; }

void Screen::Resize(int width, int height) {
    State().settings.width = std::max(1, width);
    State().settings.height = std::max(1, height);
}

double Calendar::DeviceUtc() { return State().Date(ReadClock(CLOCK_REALTIME)); }
double Calendar::TrustedUtc() { return State().Date(State().bootDate + ReadClock(CLOCK_BOOTTIME)); }
void Calendar::Advance(double seconds) { State().calendarShift += seconds; }

int Calendar::LocalOffset() {
    if (State().settings.calendarStart) return 0;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace glint
