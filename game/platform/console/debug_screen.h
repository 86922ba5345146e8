/// The on-screen log for developers. F1 shows and hides it; F2 opens and folds it.
#pragma once

#include <array>
#include <deque>
#include <initializer_list>

#include "platform/console/log_info.h"
#include "platform/debug/debug_element.h"

namespace glint {

class DebugScreen final : public DebugElement {
public:
    using Kinds = std::initializer_list<LogKind>;

    static constexpr float minimizedHeight = 27;

    /// Newest first, and never trimmed.
    std::deque<LogInfo> logsList;
    bool runOnlyOnDevBuild = true;
    bool showInfoLogs = true, showWarningLogs = true, showExceptionLogs = true, showErrorLogs = true;
    bool isMinimized = true, isVisible = true;
    std::string searchText;
    /// By kind; a group of kinds is counted under its first.
    std::array<int, 5> logTypesCount{};

    static void Describe(TypeBuilder<DebugScreen>& type);

    void LogCallback(std::string_view condition, std::string_view stackTrace, LogKind logType);
    void UpdateFilteredLogs();
    /// Gives the number of entries of those kinds.
    int SetLogsShowState(bool showState, Kinds kinds);
    static const char* GetLogLabel(LogKind kind);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void DrawConsole();
    void DrawConsoleHeader();
    bool DrawLogFilterToggle(bool toggleState, Kinds kinds);
    void DrawConsoleContents();
    void DrawConsoleFooter();

    Log::Subscription _subscription;
    std::array<char, 128> tempSearchText{};
    Vec2 windowSize;
};

}  // namespace glint
