/// The command-line flags that the game and its tools share.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/host/application.h"

namespace glint {

/// Also makes a bad flag print the usage.
inline void AddSizeFlag(CLI::App& flags, HostSettings& settings) {
    constexpr int SMALLEST = 160, LARGEST = 8192;
    const auto readSize = [&settings](const std::string& size) {
        char rest = 0;
        if (std::sscanf(size.c_str(), "%5dx%5d%c", &settings.width, &settings.height, &rest) != 2 ||
            std::min(settings.width, settings.height) < SMALLEST ||
            std::max(settings.width, settings.height) > LARGEST) {
            throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        }
    };
    flags.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
    flags.failure_message(CLI::FailureMessage::help);
}

/// Adds --data-dir and --size.
inline void AddHostFlags(CLI::App& flags, HostSettings& settings) {
    flags.add_option("--data-dir", settings.dataFolder, "Where the save, the preferences and the log are kept")
        ->type_name("DIR");
    AddSizeFlag(flags, settings);
}

}  // namespace glint
