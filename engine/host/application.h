/// What the host tells the game about the machine it runs on: folders, language, picture and calendar.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/host/language.h"

namespace glint {

/// Where simulated calendars start: 2026-01-05 12:00 UTC.
inline constexpr double SIMULATED_CALENDAR_START = 1767614400;

/// All that a run takes from outside, apart from input and the length of each frame.
struct HostSettings {
    std::string dataFolder;
    std::uint64_t seed = 1;
    int width = 1280, height = 720;
    SystemLanguage language = SystemLanguage::English;
    /// Seconds since 1970 at which a simulated calendar starts, in a place that keeps UTC. None: the machine's clock.
    std::optional<double> calendarStart = std::nullopt;
    bool debugBuild = false;
};

class Application {
public:
    /// Where the preferences, the save and the log live.
    static const std::string& DataFolder();
    static SystemLanguage Language();
    static bool IsDebugBuild();

    /// The host ends the run after this frame.
    static void Quit();
    static bool WantsToQuit();

private:
    friend class Runtime;

    static void Configure(const HostSettings& settings);
};

/// The picture that the game draws, in pixels, without any letterbox bars.
class Screen {
public:
    static int Width();
    static int Height();
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    /// Pixels per inch of a tablet that the picture would fill, so gestures feel alike in a window of any size.
    static float Dpi();

    /// For the host.
    static void Resize(int width, int height);
};

/// Dates, as seconds since 1970-01-01 00:00 UTC.
class Calendar {
public:
    /// What the device's clock says, which the player can set.
    static double DeviceUtc();
    /// The device's clock at the start plus the time since; it ignores changes made while the game runs.
    static double TrustedUtc();
    /// Seconds to add to UTC for local time.
    static int LocalOffset();

    /// Moves both clocks, for tests and tools.
    static void Advance(double seconds);
};

}  // namespace glint
