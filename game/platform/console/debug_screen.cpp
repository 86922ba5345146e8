/*
 * Shows the log on screen as a console with filters, search and entries that unfold. While enabled
 * it listens to the log and puts each message at the front of `logsList`; the overlay calls
 * `DrawConsole`, which draws that list. A filter does not remove entries: it sets their
 * `isVisible`, so switching it back on brings the old ones back. Counts and flags are renewed
 * together by `UpdateFilteredLogs`.
 */
#include "platform/console/debug_screen.h"

#include <imgui.h>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/render/debug_overlay.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr float OPEN_SHARE_OF_SCREEN = 0.75f;
// Added to an open window on top of the entries' share: on a screen 800 high the entries get 600
// and the window 655.
constexpr float HEADER_AND_FOOTER_HEIGHT = 55;
constexpr float NARROW_GAP = 2, GAP = 10, WIDE_GAP = 15;

}  // namespace

void DebugScreen::Describe(TypeBuilder<DebugScreen>& type) {
    type.Field("runOnlyOnDevBuild", &DebugScreen::runOnlyOnDevBuild)
        .Field("showInfoLogs", &DebugScreen::showInfoLogs)
        .Field("showWarningLogs", &DebugScreen::showWarningLogs)
        .Field("showExceptionLogs", &DebugScreen::showExceptionLogs)
        .Field("showErrorLogs", &DebugScreen::showErrorLogs)
        .Field("isMinimized", &DebugScreen::isMinimized)
        .Field("isVisible", &DebugScreen::isVisible);
}
GLINT_COMPONENT(DebugScreen);

void DebugScreen::OnCreate() {
    DebugOverlay::Attach(*this, [this] { DrawConsole(); });
}

void DebugScreen::OnStart() {
    DebugElement::OnStart();
    UpdateFilteredLogs();
}

void DebugScreen::OnEnable() {
    _subscription = Log::Listen(
        [this](LogKind kind, std::string_view message, std::string_view place) { LogCallback(message, place, kind); });
}

// The subscription goes first, so the message logged after it is not added to this console's own
// list.
void DebugScreen::OnDisable() {
    _subscription.reset();
    Log::Info("Console Log System UnRegistered");
}

void DebugScreen::LogCallback(std::string_view condition, std::string_view stackTrace, LogKind logType) {
    logsList.push_front({std::string(condition), std::string(stackTrace), logType});
    // Gives the new entry the visibility of its filter and brings the counts up to date.
    UpdateFilteredLogs();
}

// The count of a group is kept under its first kind, so asserts are counted with the infos.
// `DrawLogFilterToggle` reads it by the same rule, and the groups listed in `DrawConsoleHeader`
// must therefore match these.
void DebugScreen::UpdateFilteredLogs() {
    const auto filter = [&](bool show, Kinds kinds) {
        logTypesCount[static_cast<int>(*kinds.begin())] = SetLogsShowState(show, kinds);
    };
    filter(showInfoLogs, {LogKind::Info, LogKind::Assert});
    filter(showWarningLogs, {LogKind::Warning});
    filter(showExceptionLogs, {LogKind::Exception});
    filter(showErrorLogs, {LogKind::Error});
}

// Counts the entries of these kinds whether they are shown or not, so the number beside a filter
// does not drop to 0 when it is switched off.
int DebugScreen::SetLogsShowState(bool showState, Kinds kinds) {
    int count = 0;
    for (LogInfo& entry : logsList) {
        if (std::ranges::find(kinds, entry.type) == kinds.end()) continue;
        entry.isVisible = showState;
        ++count;
    }
    return count;
}

const char* DebugScreen::GetLogLabel(LogKind kind) {
    // Indexed by the value of `LogKind`, so the order must follow that enum.
    static constexpr const char* logTypeLabels[] = {"Error", "Info", "Warning", "Info", "Exception"};
    return logTypeLabels[static_cast<int>(kind)];
}

void DebugScreen::DrawConsole() {
    // The keys are read before the early return; otherwise F1 could hide the console but not bring
    // it back.
    if (Input::KeyPressed(Key::F1)) isVisible = !isVisible;
    if (Input::KeyPressed(Key::F2)) isMinimized = !isMinimized;
    if (!isVisible) return;

    const Vec2 screen(Screen::Width(), Screen::Height());
    windowSize = {screen.x, isMinimized ? minimizedHeight : screen.y * OPEN_SHARE_OF_SCREEN};
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({windowSize.x, windowSize.y + (isMinimized ? 0 : HEADER_AND_FOOTER_HEIGHT)});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {4, 4});
    // ImGui's own minimum height could otherwise keep the minimized window taller than
    // `minimizedHeight`.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {0, minimizedHeight});
    ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    // The header can change `isMinimized`, so the test below sees the new value while the window
    // keeps its old size until the next frame.
    DrawConsoleHeader();
    if (!isMinimized) {
        DrawConsoleContents();
        DrawConsoleFooter();
    }
    ImGui::End();
    // Must equal the number of style variables pushed above.
    ImGui::PopStyleVar(2);
}

void DebugScreen::DrawConsoleHeader() {
    const auto expandAll = [&](bool expanded) {
        for (LogInfo& entry : logsList) entry.isExpanded = expanded;
    };
    // Takes effect on the next call; the rest of this frame is still drawn.
    if (ImGui::Button("Off")) isVisible = false;
    ImGui::SameLine();
    ImGui::Checkbox("Max//Min", &isMinimized);
    ImGui::SameLine(0, WIDE_GAP);
    if (ImGui::Button("[ + ]")) expandAll(true);
    ImGui::SameLine();
    if (ImGui::Button("[ - ]")) expandAll(false);

    // The returned state is stored because messages that arrive later get their visibility from
    // this flag.
    showInfoLogs = DrawLogFilterToggle(showInfoLogs, {LogKind::Info, LogKind::Assert});
    showWarningLogs = DrawLogFilterToggle(showWarningLogs, {LogKind::Warning});
    showExceptionLogs = DrawLogFilterToggle(showExceptionLogs, {LogKind::Exception});
    showErrorLogs = DrawLogFilterToggle(showErrorLogs, {LogKind::Error});

    ImGui::SameLine(0, GAP);
    if (ImGui::Button("Clear")) {
        logsList.clear();
        // Brings the counts back to 0 along with the list.
        UpdateFilteredLogs();
    }
    ImGui::SameLine(0, GAP);
    if (ImGui::Button("Restart")) {
        // Drops the subscription and makes a new one; the entries collected so far stay.
        OnDisable();
        OnEnable();
    }
}

bool DebugScreen::DrawLogFilterToggle(bool toggleState, Kinds kinds) {
    ImGui::SameLine(0, GAP);
    ImGui::Text("[%d]", logTypesCount[static_cast<int>(*kinds.begin())]);
    ImGui::SameLine(0, NARROW_GAP);
    // Applies the new state to the entries already listed. The returned count can be ignored, as
    // it does not depend on the state.
    if (ImGui::Checkbox(GetLogLabel(*kinds.begin()), &toggleState)) SetLogsShowState(toggleState, kinds);
    return toggleState;
}

void DebugScreen::DrawConsoleContents() {
    ImGui::BeginChild("Entries", {0, windowSize.y});
    for (LogInfo& entry : logsList) {
        if (!entry.CanDrawLogInfo(searchText)) continue;
        // The buttons of different entries have the same labels, so ImGui needs the entry's
        // address to tell them apart.
        ImGui::PushID(&entry);
        if (ImGui::SmallButton(entry.isExpanded ? "[ - ]" : "[ + ]")) entry.isExpanded = !entry.isExpanded;
        ImGui::SameLine();
        entry.DrawLogInfo();
        ImGui::PopID();
    }
    ImGui::EndChild();
}

void DebugScreen::DrawConsoleFooter() {
    ImGui::TextUnformatted("Search:");
    ImGui::SameLine();
    // True only on Enter, so half-typed text stays in the buffer and the list keeps its previous
    // search until then.
    if (ImGui::InputText("##searchField", tempSearchText.data(), tempSearchText.size(),
                         ImGuiInputTextFlags_EnterReturnsTrue)) {
        searchText = tempSearchText.data();
    }
}

}  // namespace glint
