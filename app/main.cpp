/*
 * Starts the game: the command line fills the settings, the log is tied to the data folder, and
 * then the window, the runtime and the first scene are set up before the loop takes over. An
 * exception from any of that play is logged and becomes a failing exit code.
 */
#include <iostream>
#include <random>

#include "app/flags.h"
#include "engine/audio/audio_output.h"
#include "engine/host/log_file.h"
#include "engine/host/main_loop.h"
#include "engine/host/window.h"
#include "engine/runtime.h"
#include "engine/scene/data.h"
#include "engine/scene/scenes.h"

namespace glint {
namespace {

constexpr int BOOT_SCENE_INDEX = 0;

std::string DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value is passed over. With HOME=/home/me the folder is then
    // /home/me/.local/share/glintmoor, and without HOME it lies under the working directory.
    if (data && *data == '/') return std::string(data) + "/glintmoor";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/glintmoor";
}

void Play(const HostSettings& settings, bool fullscreen) {
    // Declared before the runtime, so that it is destroyed after it.
    Window window({.width = settings.width, .height = settings.height, .fullscreen = fullscreen});
    Runtime runtime(settings);
    if (!World::Service<AudioOutput>().OpenSpeakers()) Log::Warning("No sound device; playing in silence");
    // Without its first scene the game would be an empty window, so that one is read while an error can still end it.
    Scenes::Read(Scenes::NameAt(BOOT_SCENE_INDEX));
    Scenes::Load(BOOT_SCENE_INDEX);
    RunInWindow(runtime, window);
}

}  // namespace
}  // namespace glint

int main(int argc, char** argv) {
    using namespace glint;

    HostSettings settings{.seed = std::random_device()(), .language = LanguageOfEnvironment()};
    bool fullscreen = false;
    CLI::App flags("Glintmoor: aim the cannon, and light up the moor.", "glintmoor");
    AddHostFlags(flags, settings);
    flags.add_flag("--fullscreen", fullscreen, "Fill the screen");
    flags.set_version_flag("--version", "Glintmoor " GLINTMOOR_VERSION);
    // Returns from `main` by itself on a bad flag, and also after printing the help or the
    // version.
    CLI11_PARSE(flags, argc, argv);
    if (settings.dataFolder.empty()) settings.dataFolder = DefaultDataFolder();

    // Held outside the `try`, so that the error below is reported while the subscription still
    // lasts.
    const Log::Subscription log = RecordLog(settings.dataFolder);
    try {
        Play(settings, fullscreen);
    } catch (const std::exception& error) {
        Log::Error("Glintmoor cannot run: {}", error.what());
        return EXIT_FAILURE;
    }
}
