/*
 * Reports a new player's progress as a fixed sequence of steps and remembers on the device which
 * of them have gone out. LogFTUE filters by player and level, builds the step's name, finds it in
 * the list and reports it after any missing earlier ones. The list's order therefore decides both
 * the order of the reports and the stored keys.
 */
#include "tutorials/funnel/ftue_logs_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/config/app_config.h"
#include "core/levels/level_data.h"
#include "core/levels/level_index.h"
#include "core/player/mobile_user.h"
#include "core/player/save_manager.h"
#include "engine/host/log.h"
#include "engine/host/preferences.h"
#include "engine/scene/type_builder.h"

namespace glint {

namespace {

using Names = std::vector<std::string>;

/// Positions are part of the stored keys, so nothing may be inserted or reordered.
Names ListSteps() {
    // Keys count from 1, so these two become "1_age_gate_displayed" and "2_age_entered", and the
    // first step of level 0 becomes "3_level0_lirra_vessa_animation_started".
    Names steps{"_age_gate_displayed", "_age_entered"};
    const auto add = [&](int level, const Names& actions) {
        for (const std::string& action : actions) steps.push_back(fmt::format("_level{}{}", level, action));
    };
    const Names summary{"_end_summary", "_end_summary_next_pressed"};
    // With a level alone this adds five names: play(13) runs from "_level13_preview_displayed" to
    // "_level13_end_summary_next_pressed". `during` goes in before the summary and `afterwards`
    // behind it.
    const auto play = [&](int level, const Names& during = {}, const Names& afterwards = {}) {
        add(level, {"_preview_displayed", "_play_pressed", "_loading_displayed"});
        add(level, during);
        add(level, summary);
        add(level, afterwards);
    };
    const Names congratulations{"_congratulations_displayed", "_congratulations_continue_pressed"};

    // Level 0 has no preview, play or loading steps, so it is put together without `play`.
    add(0, {"_lirra_vessa_animation_started", "_swipe_tutorial_displayed", "_swipe_tutorial_completed",
            "_tap_tutorial_displayed", "_tap_tutorial_completed", "_break_tutorial_displayed",
            "_break_tutorial_completed"});
    add(0, summary);
    play(1, {"_break_tutorial_displayed", "_break_tutorial_completed"});
    play(2, {}, congratulations);
    play(3, {"_super_aim_activation_displayed", "_super_aim_activated", "_super_aim_shot_used"});
    play(4, {"_trollgem_tutorial_displayed", "_trollgem_tutorial_completed"});
    play(5);
    // Its place in the list counts, not its number: the first step logged for level 6 also reports
    // these if they are missing.
    play(5001, {}, {"_chest_tutorial_displayed", "_chest_tutorial_tap", "_chest_tutorial_collect_pressed"});
    play(6, {}, congratulations);
    play(7, {"_flurriks_tutorial_displayed", "_flurriks_tutorial_completed"},
         {"_wheel_tutorial_displayed", "_wheel_tutorial_spin_pressed", "_wheel_tutorial_chest_pressed"});
    // These carry no level prefix, so LogFTUE finds them only when it is called without a level.
    steps.insert(steps.end(), {"_notifications_popup_showed", "_notifications_popup_hide"});
    play(8);
    play(9);
    play(10,
         {"_growing_hit_tutorial_displayed", "_growing_howto_tutorial_displayed", "_growing_howto_tutorial_completed"},
         {"_rate_popup_showed", "_rate_popup_hide"});
    play(11);
    play(12, {"_torch_tutorial_displayed", "_torch_tutorial_completed"});
    play(13);
    play(14);
    play(15, {"_fireball_hit_tutorial_displayed", "_fireball_howto_tutorial_displayed",
              "_fireball_howto_tutorial_completed"});
    play(16);
    play(17, {}, congratulations);
    play(18, {"_fireball_powerup_activation_displayed", "_fireball_powerup_activated"});
    play(19);
    play(20);
    return steps;
}

bool IsFollowed(const LevelData* level) {
    // A MaxFTUELevel below 1 sets no limit, and a step without a level is not held to one.
    if (level && AppConfig::Instance()->MaxFTUELevel >= 1 && level->CompareToMaxFTUELevel() > 0) return false;
    // Players with another ID are followed only if the "LogFTUE" preference is 1; when absent it
    // reads as -1.
    return SaveManager::User().FBUserID == "Anonymous" || Preferences::GetInt("LogFTUE", -1) == 1;
}

std::string StepName(const std::string& action, const LevelData* level) {
    const std::string name = level ? fmt::format("_level{}{}", level->AnalyticsCodifiedIndex(), action) : action;
    // The level-end dialog knows level zero by its analytics index.
    if (name == "_level-1999_end_summary") return "_level0_end_summary";
    if (name == "_level-1999_end_summary_next_pressed") return "_level0_end_summary_next_pressed";
    return name;
}

}  // namespace

GLINT_COMPONENT(FTUELogsManager);

FTUELogsManager::FTUELogsManager() : ftueEvents(ListSteps()) {}

void FTUELogsManager::LogFTUE(const std::string& action, const LevelData* level) {
    if (!IsFollowed(level)) return;
    const std::string name = StepName(action, level);
    const auto step = std::ranges::find(ftueEvents, name);
    if (step == ftueEvents.end()) return Log::Warning("FTUELogsManager, LogFTUE: not exist {}", name);

    const int index = static_cast<int>(step - ftueEvents.begin());
    if (Preferences::HasKey(KeyOf(index))) return;
    // With steps 1 and 2 stored, logging step 5 sends 3 and 4 from here, and then 5 itself.
    RegisterPreviousEvents(index);
    Report(index);
}

void FTUELogsManager::RegisterPreviousEvents(int ftueOrder) const {
    for (int index = 0; index < ftueOrder; ++index) {
        if (!Preferences::HasKey(KeyOf(index))) Report(index);
    }
}

std::string FTUELogsManager::KeyOf(int index) const { return std::to_string(index + 1) + ftueEvents[index]; }

void FTUELogsManager::Report(int index) const {
    AnalyticsManager::Instance()->LogFTUE(KeyOf(index));
    // Only the key's presence is read back by this class; the value repeats the number at its
    // front.
    Preferences::SetInt(KeyOf(index), index + 1);
}

}  // namespace glint
