/// How the dialogs name the selected level, and what they report about it.
#pragma once

#include <string>
#include <string_view>

namespace glint::selected_level {

bool IsLevelZero();
bool IsOnSideBranch();
/// "Level 12" or "Bonus 3" in the player's language; level zero has none.
std::string Title();
/// The selected level's goal; a score level's names the score to reach.
std::string GoalText();

/// The analytics' names for places.
inline constexpr std::string_view MAP_PLACE = "main_map";
std::string Place();

void ReportNavigation(std::string_view button, std::string_view from, std::string_view to);
void ReportAction(std::string_view action, std::string_view type, std::string_view message);
/// A step of the first-time-user funnel.
void ReportFunnelStep(const std::string& step);

}  // namespace glint::selected_level
