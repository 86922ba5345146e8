/*
 * Logs steps of a new player's path through the first levels and reads back from the preferences
 * how far the record reaches. Logging a step also stores those listed before it, so a single
 * position describes the whole record. Some tests log steps directly, others let the real game do
 * it.
 */
#include "core/config/app_config.h"
#include "core/levels/level_data.h"
#include "core/player/save_manager.h"
#include "engine/host/preferences.h"
#include "tests/support/game_test.h"
#include "tests/support/services_test.h"
#include "tutorials/funnel/ftue_logs_manager.h"

namespace glint {
namespace {

/// The position of the last stored step; -1 if an earlier one is missing.
int StoredSteps() {
    int position = 0, stored = 0, last = 0;
    for (const std::string& name : FTUELogsManager::Instance()->ftueEvents) {
        ++position;
        // A step is stored under its position and name run together, with the position as the
        // value.
        if (Preferences::GetInt(std::to_string(position) + name) != position) continue;
        ++stored;
        last = position;
    }
    // With steps 1, 2 and 4 stored, three are counted but the last is 4, so the gap gives -1.
    // Nothing stored gives 0.
    return stored == last ? last : -1;
}

void LogStep(const std::string& action, int branch, int number) {
    LevelData level;
    level.branch = branch;
    level.number = number;
    FTUELogsManager::Instance()->LogFTUE(action, &level);
}

using FunnelTest = ServicesTest;

TEST_F(FunnelTest, AStepStoresAllThatCameBeforeIt) {
    AppConfig::Instance()->MaxFTUELevel = -1;
    const struct {
        const char* action;
        int branch, number, stored;
    } STEPS[] = {
        {"_play_pressed", -2, 0, 0},
        {"_end_summary", -2, 0, 10},
        {"_play_pressed", 0, 0, 13},
        {"_end_summary", -2, 0, 13},
        {"_play_pressed", 5, 1, 13},
        {"_chest_tutorial_tap", 5, 0, 52},
        {"_preview_displayed", 0, 7, 73},
        {"_rate_popup_hide", 0, 9, 92},
        {"_play_pressed", 0, 20, 92},
        {"_end_summary", 0, 16, 131},
        {"_end_summary_next_pressed", 0, 19, 151},
    };
    // The rows build on each other. A step behind the last stored one, or one that is not
    // followed, such as those of 5-1 and 0-20, leaves the position as it was.
    for (const auto& step : STEPS) {
        LogStep(step.action, step.branch, step.number);
        EXPECT_EQ(StoredSteps(), step.stored) << step.action << " of " << step.branch << "-" << step.number;
    }
}

TEST_F(FunnelTest, LateLevelsAndSignedInPlayersAreNotFollowed) {
    AppConfig::Instance()->MaxFTUELevel = 3;
    LogStep("_play_pressed", 0, 3);
    LogStep("_play_pressed", 5, 0);
    SaveManager::User().FBUserID = "42";
    LogStep("_play_pressed", 0, 2);
    EXPECT_EQ(StoredSteps(), 0);

    // With this preference set, the very step just refused to the signed-in player is stored.
    // Level 2 lies below the limit of 3, while level 3 itself was already too late.
    Preferences::SetInt("LogFTUE", 1);
    LogStep("_play_pressed", 0, 2);
    EXPECT_EQ(StoredSteps(), 27);
}

using FunnelPlayTest = GameTest;

TEST_F(FunnelPlayTest, AFreshPlayersFirstSevenLevelsStoreTheirSteps) {
    Play("until LevelLoaded\nwait 1");
    EXPECT_EQ(StoredSteps(), 3);
    Play("travel 7");
    EXPECT_GE(StoredSteps(), 66);
    // 73 is the position of the preview of level 0-7, as in the table of the first test.
    EXPECT_LE(StoredSteps(), 73);
}

TEST_F(FunnelPlayTest, TheShippedGameFollowsTheWholeList) {
    Play("until LevelLoaded\nwait 1");
    LogStep("_end_summary_next_pressed", 0, 19);
    EXPECT_EQ(StoredSteps(), 151);
}

}  // namespace
}  // namespace glint
