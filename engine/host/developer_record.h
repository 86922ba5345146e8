/// The developer's records that the environment turns on by naming a file for them.
#pragma once

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/host/log.h"

namespace glint {

/// None when `variable` is unset or empty, and none, with a warning, when the file it names cannot be written.
/// `Record` is made from the path and says whether its file is open.
template <class Record>
std::unique_ptr<Record> RecordNamedBy(const char* variable, std::string_view what) {
    const char* path = std::getenv(variable);
    if (!path || !*path) return nullptr;
    auto record = std::make_unique<Record>(path);
    if (!record->IsOpen()) {
        Log::Warning("Cannot write {} to {}", what, path);
        return nullptr;
    }
    Log::Info("Writing {} to {}", what, path);
    return record;
}

}  // namespace glint
