/*
 * Gives fuzz targets an engine run that can be replaced while its data folder stays. A target puts
 * its input in the folder, restarts so that the files are read afresh, starts the services and
 * plays some frames.
 */
#include "tools/fuzz/fuzz_runtime.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/config/app_config.h"
#include "core/player/save_manager.h"
#include "engine/scene/time.h"

namespace glint::Fuzzing {

Session::Session() {
    // Comes first, so that even the first run's own writes are discarded.
    Files::DiscardWrites();
    Restart();
}

void Session::Restart() {
    HostSettings settings;
    settings.dataFolder = _data;
    settings.calendarStart = SIMULATED_CALENDAR_START;
    // The old run ends before the next begins on the same folder.
    _runtime.reset();
    _runtime.emplace(settings);
}

void Session::StartServices() {
    AppConfig::Instance()->LoadConfig();
    SaveManager::Instance()->Init();
    RunFor(0);
}

void Session::RunFor(float seconds) {
    const double end = Time::PreciseReal() + seconds;
    // Plays at least one frame, even for the 0 seconds that StartServices asks for.
    do {
        _runtime->Frame(1.0 / Time::TargetFrameRate());
    } while (Time::PreciseReal() < end);
}

void Session::Clear() const { std::filesystem::remove_all(_data); }

void Session::Put(const std::string& file, std::string_view bytes) const {
    // Clear removes the folder itself, so it may have to be made again.
    std::filesystem::create_directories(_data);
    std::ofstream(_data + "/" + file, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

void Require(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace glint::Fuzzing
