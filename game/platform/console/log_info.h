/// One line of the developer console.
#pragma once

#include <string>

#include "engine/host/log.h"

namespace glint {

struct LogInfo {
    std::string condition, stackTrace;
    LogKind type = LogKind::Info;
    bool isExpanded = false;
    /// Its kind is not filtered out.
    bool isVisible = true;

    std::string LogTypeLabel() const;
    std::string DetailedLog() const { return fmt::format("{0}\n<b>{1}</b>", condition, stackTrace); }
    const std::string& ShortLog() const { return condition; }

    bool CanDrawLogInfo(const std::string& searchText) const;
    void DrawLogInfo() const;

    /// Tints the text that follows by kind, until the reset.
    static void SetLogFontColor(LogKind kind);
    static void ResetFontColor();
};

}  // namespace glint
