/*
 * Listens to the log and writes each message to the file, flushed line by line so that the file is
 * current even if the run is killed.
 */
#include "engine/host/log_file.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace glint {

Log::Subscription RecordLog(const std::string& dataFolder) {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    // Shared, because a `std::function` must be copyable and a stream is not.
    const auto file = std::make_shared<std::ofstream>(dataFolder + "/glintmoor.log");
    return Log::Listen([file](LogKind kind, std::string_view message, std::string_view) {
        *file << message << std::endl;
        if (IsFailure(kind)) std::cerr << message << '\n';
    });
}

}  // namespace glint
