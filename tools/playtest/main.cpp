/*
 * Plays one script against the game and turns any exception into a message on the error stream and
 * a failing exit status. The flags fill the host settings, and each start of the runtime is made
 * from them, so a restart finds the same data folder again while the calendar runs on.
 */
#include <csignal>
#include <filesystem>
#include <iostream>
#include <iterator>

#include "app/flags.h"
#include "engine/host/files.h"
#include "engine/host/log_file.h"
#include "engine/runtime.h"
#include "tools/playtest/playtest.h"

namespace glint {
namespace {

std::string ReadScript(const std::string& path) {
    // Standard input is read to its end before the first command runs.
    if (path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (auto script = Files::Read(path)) return *script;
    throw PlaytestFailure("cannot read " + path);
}

// Indexed by the value of `WriteStep`, so the order here must follow that enumeration.
constexpr const char* STEP_NAMES[] = {"open", "write", "flush", "rename", "sync folder"};

/// Lists each write step on the error stream, and ends the process without a word at step `killAt` (from 1).
void WatchWrites(int killAt) {
    // The count lives in the hook and runs on across files and restarts.
    Files::SetFaultHook([killAt, step = 0](WriteStep kind, const std::string& path) mutable {
        std::cerr << "write step " << ++step << ": " << STEP_NAMES[static_cast<int>(kind)] << ' '
                  << std::filesystem::path(path).filename().string() << std::endl;
        // The line above is already flushed, so the last one printed names the fatal step.
        // Counting starts at 1, so 0 never matches.
        if (step == killAt) raise(SIGKILL);
        return 0;
    });
}

void Play(HostSettings settings, const std::string& scriptPath) {
    const std::string script = ReadScript(scriptPath);
    std::optional<Runtime> runtime;
    Playtest playtest([&]() -> Runtime& {
        // The old runtime's calendar has to be read before `emplace`, which destroys that runtime
        // and then builds the new one.
        if (runtime) settings.calendarStart = Calendar::TrustedUtc();
        runtime.emplace(settings);
        Assets::AddFolder(Files::ProgramFolder() + "/test-assets");
        return *runtime;
    });
    playtest.RunScript(script, scriptPath);
    // Closing the game is part of playing it.
    playtest.RunScript("restart", "the end");
}

}  // namespace
}  // namespace glint

int main(int argc, char** argv) {
    using namespace glint;

    HostSettings settings{.language = LanguageOfEnvironment(), .calendarStart = SIMULATED_CALENDAR_START};
    std::string script;
    std::optional<int> killAt;
    CLI::App flags("Plays Glintmoor from a script, without a display; see docs/playtest.md.", "glintmoor-playtest");
    AddHostFlags(flags, settings);
    flags.add_option("--seed", settings.seed, "Seeds all randomness")->type_name("N");
    flags
        .add_option("--kill-at-write", killAt,
                    "Lists every step of every file write, and is killed at step N (0: never)")
        ->type_name("N");
    flags.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    CLI11_PARSE(flags, argc, argv);

    try {
        // Declared before the log and the run, so it is destroyed after both.
        const TemporaryFolder scratch;
        if (settings.dataFolder.empty()) settings.dataFolder = scratch.Path();
        const Log::Subscription log = RecordLog(settings.dataFolder);
        // Set before the game starts, so that writes during its start are counted too.
        if (killAt) WatchWrites(*killAt);
        Play(settings, script);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
