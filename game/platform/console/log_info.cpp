/*
 * Turns one log entry into console text: a filter decides whether it is shown, and drawing sets a
 * colour by kind round the label and message.
 */
#include "platform/console/log_info.h"

#include <imgui.h>

#include "engine/render/text/markup.h"
#include "engine/render/text/unicode.h"
#include "engine/scene/enum_names.h"

namespace glint {

std::string LogInfo::LogTypeLabel() const {
    return fmt::format("[{0}]:", type == LogKind::Info ? "Log" : EnumName(type));
}

// A blank search matches everything. Other text is sought without regard to case in both condition
// and stack trace, even while the entry is folded.
bool LogInfo::CanDrawLogInfo(const std::string& searchText) const {
    const bool blank = searchText.find_first_not_of(" \t\r\n") == searchText.npos;
    return isVisible && (blank || ToLowerCase(DetailedLog()).find(ToLowerCase(searchText)) != std::string::npos);
}

void LogInfo::DrawLogInfo() const {
    SetLogFontColor(type);
    ImGui::TextUnformatted(LogTypeLabel().c_str());
    ImGui::SameLine();
    ImGui::TextWrapped("%s", StripMarkup(isExpanded ? DetailedLog() : ShortLog()).c_str());
    ResetFontColor();
}

void LogInfo::SetLogFontColor(LogKind kind) {
    ImVec4 color = ImGui::GetStyleColorVec4(ImGuiCol_Text);
    if (kind == LogKind::Error || kind == LogKind::Exception) color = {1, 0, 0, 1};
    if (kind == LogKind::Warning) color = {1, 0.92156863f, 0.015686275f, 1};
    // Pushed even when the colour is unchanged, so that the pop in ResetFontColor always has a
    // partner.
    ImGui::PushStyleColor(ImGuiCol_Text, color);
}

void LogInfo::ResetFontColor() { ImGui::PopStyleColor(); }

}  // namespace glint
