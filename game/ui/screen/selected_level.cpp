/*
 * Words the selected level for dialogs and passes their reports on to the analytics and the funnel
 * log. No level is stored here: it is looked up on each call, so text or a report made after the
 * selection changes speaks of the new level.
 */
#include "ui/screen/selected_level.h"

#include <fmt/core.h>

#include "core/analytics/analytics_manager.h"
#include "core/helpers/strings.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "play/controller/game_controller.h"
#include "tutorials/funnel/ftue_logs_manager.h"

namespace glint::selected_level {

bool IsLevelZero() { return Level::Instance()->GetSelectedLevelBranch() == LevelIndex::LEVEL_ZERO_BRANCH; }

bool IsOnSideBranch() { return Level::Instance()->GetSelectedLevelBranch() > LevelIndex::MAIN_PATH; }

std::string Title() {
    if (IsLevelZero()) return "";
    return fmt::format("{} {}", Localization::Instance()->Get(IsOnSideBranch() ? "bonus" : "level"),
                       Level::Instance()->GetSelectedLevelNumber());
}

std::string GoalText() {
    const LevelData& level = Level::Instance()->SelectedLevel();
    const std::string text = Localization::Instance()->Get(Level::GetGoalDescription(level.type));
    // Other goals are returned as they stand, without filling in a number.
    if (level.type != LevelType::SCORE) return text;
    // As the score mode reads it.
    const int goal = Strings::ParseInt(level.extra.value_or("")).value_or(level.scores[0]);
    // The number is the level's extra value if that parses, or else its first star score: an extra
    // of "5000" gives 5000, a missing one gives scores[0].
    return Strings::Replace(text, "{0}", std::to_string(goal));
}

std::string Place() { return fmt::format("level_{}", Level::Instance()->SelectedLevel().AnalyticsCodifiedIndex()); }

void ReportNavigation(std::string_view button, std::string_view from, std::string_view to) {
    AnalyticsManager::Instance()->NavigationAction(button, from, to, "");
}

void ReportAction(std::string_view action, std::string_view type, std::string_view message) {
    const char* context = GameController::Session().playWithFlurriks ? "flurriks" : "no_flurriks";
    // The same index that Place puts into its name, so both reports point to one level.
    const int level = Level::Instance()->SelectedLevel().AnalyticsCodifiedIndex();
    AnalyticsManager::Instance()->GameAction(context, action, type, message, level, "");
}

void ReportFunnelStep(const std::string& step) {
    FTUELogsManager::Instance()->LogFTUE(step, &Level::Instance()->SelectedLevel());
}

}  // namespace glint::selected_level
