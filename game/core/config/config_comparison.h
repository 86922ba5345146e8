/// For editing configurations: finds the keys of an override that really change a default document.
#pragma once

#include <string>

#include "core/helpers/json_fwd.h"

namespace glint::ConfigUtils {

/// True when the override changes nothing. `resultConfig` is the merged document, or empty together with an `error`.
bool CompareConfigs(const std::string& defaultConfig, const std::string& overrideConfig, std::string& resultConfig,
                    std::string& error);

/// An object of the override's keys that are new or differ; null together with an `error`.
Json GetConfigDiff(const std::string& defaultConfig, const std::string& overrideConfig, std::string& error);

/// Compares what the key's getter makes of both documents, so differences in spelling do not count.
bool CompareKeys(const std::string& key, const Json& defaults, const Json& overrides);

}  // namespace glint::ConfigUtils
