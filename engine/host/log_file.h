/// Keeps a run's log in glintmoor.log of the data folder, and shows its failures on the terminal.
#pragma once

#include <string>

#include "engine/host/log.h"

namespace glint {

/// Records for as long as the result is held. A folder that cannot be written costs only the file.
[[nodiscard]] Log::Subscription RecordLog(const std::string& dataFolder);

}  // namespace glint
