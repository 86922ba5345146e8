/*
 * Checks how the level catalogue is read, asked and unlocked. Load writes LevelsData.json from
 * patched records and reloads the shared Level, which the tests then query by level number and
 * branch. Records count levels from 0 while GetLevel counts from 1, so a record with number 1 is
 * level 2. The LevelIndex and LevelInfo tests work on plain values and need no services.
 */
#include "core/levels/level.h"

#include "core/helpers/json_values.h"
#include "core/levels/level_info.h"
#include "tests/support/services_test.h"

namespace glint {
namespace {

using enum PowerUpType;

// Takes the number counted from 1. The codified form is branch * 65536 + number, so level 1 of
// branch 3 gives 196609 and a level of the main line, branch 0, is simply its number.
constexpr int Index(int number, int branch = 0) { return LevelIndex{number - 1, branch}.CodifiedIndex(); }

class LevelTest : public ServicesTest {
protected:
    /// Each record is a valid one with the given members replaced.
    Level& Load(std::initializer_list<const char*> records) {
        Json document = Json::object();
        for (const char* changes : records) {
            Json record = Json::parse(
                R"({"number": 0, "branch": 0, "type": 0, "balls": 9, "scores": [1000, 2000, 3000], "extra": 12})");
            // In a merge patch null removes a member, so the change {"extra": null} tests a record
            // with no extra at all.
            record.merge_patch(Json::parse(changes));
            // The size before the insertion makes the names level0, level1 and so on, so no record
            // replaces another.
            document["level" + std::to_string(document.size())] = record;
        }
        WriteAsset("LevelsData.json", document.dump());
        Level::Instance()->ReloadLevelsInfo();
        return *Level::Instance();
    }
};

TEST(LevelIndex, SurvivesCodifying) {
    EXPECT_EQ(Index(1, 3), 196609);
    EXPECT_EQ(Index(1, -2), -131071);
    EXPECT_EQ(LevelIndex::FromCodified(-131071), (LevelIndex{0, -2}));
}

TEST_F(LevelTest, RecordsAreReadAndOneBadRecordLeavesTheOldCatalogue) {
    const Level& level = Load(
        {R"({"type": 9})", R"({"number": 1, "extra": "1_2", "rewards": {"COINS": 5}, "flurriks": {"MOVE": true}})"});
    const LevelData* first = level.GetLevel(1, 0);
    // The number 12 is read as text. The flurriks table below exists although the record gives
    // none, while missing rewards stay null.
    EXPECT_EQ(first->extra, "12");
    EXPECT_EQ(first->flurriks->at("TURNS"), 0);
    EXPECT_FALSE(first->rewards);
    // Number 0 of a branch stands for the level of the main line that the branch leaves from, here
    // level 2.
    EXPECT_EQ(level.GetLevel(0, 2)->flurriks->at("MOVE"), 1);
    EXPECT_EQ(level.GetLevel(2, 0)->rewards->at("COINS"), 5);

    for (const char* bad : {R"({"extra": null})", R"({"extra": 1.5})", R"({"balls": 9.0})", R"({"scores": [1, 2]})",
                            R"({"rewards": []})", R"({"flurriks": {"MOVE": 1}})", R"({"tutorial": "INTRO"})"}) {
        // A good record comes before the bad one, so a reader that stored records as it went would
        // already have changed the catalogue. Getting the same pointer back afterwards shows that
        // the old entries were not rebuilt.
        EXPECT_THROW(Load({"{}", bad}), std::runtime_error) << bad;
        EXPECT_EQ(level.GetLevel(1, 0), first);
    }
}

TEST_F(LevelTest, TutorialsUnlockPowerUpsFromTheirLevelOn) {
    const Level& level = Load(
        {R"({"number": 2, "tutorial": 2})", R"({"number": 9, "tutorial": 2})", R"({"number": 19, "tutorial": 10})"});
    // Tutorial 2 appears at levels 3 and 10, and the power-up opens at the later one, while
    // GetLevelByTutorial gives the first. For SUPER_AIM a branch counts as the level it leaves
    // from: branch 9 is too early, branch 12 is not. UNDO is still closed at level 99 but open in
    // branch -1, and GROWING_BALL_PRE_LEVEL is open in branch 2 although its tutorial is at level
    // 20.
    const struct {
        PowerUpType powerUp;
        int index;
        bool unlocked;
    } cases[] = {{SUPER_AIM, 9, false},
                 {SUPER_AIM, 10, true},
                 {SUPER_AIM, Index(1, 9), false},
                 {SUPER_AIM, Index(1, 12), true},
                 {SUPER_AIM, Index(1, -2), false},
                 {UNDO, 99, false},
                 {UNDO, Index(1, -1), true},
                 {GROWING_BALL_PRE_LEVEL, 19, false},
                 {GROWING_BALL_PRE_LEVEL, 20, true},
                 {GROWING_BALL_PRE_LEVEL, Index(1, 2), true}};
    for (const auto& [powerUp, index, unlocked] : cases)
        EXPECT_EQ(level.IsPowerUpUnlocked(powerUp, index), unlocked) << index;
    EXPECT_EQ(level.GetLevelByTutorial(Tutorials::SUPER_AIM), 3);
    EXPECT_TRUE(level.IsBoosterUnlocked(Booster::gummyBall, 20));
}

TEST_F(LevelTest, StarsOpenTheNextLevelAndTheBranch) {
    // Only a score is recorded for level 2, no stars. That is enough to open level 3, but not the
    // branch that leaves from level 2.
    SaveManager::User().SetScore(2, 999);
    Level& level = Load({"{}", R"({"number": 1, "type": 10})", R"({"number": 2})", R"({"number": 3})",
                         R"({"branch": 2})", R"({"branch": 50})"});
    EXPECT_TRUE(level.GetLevel(3, 0)->IsAvailable()) << "next after the furthest played";
    EXPECT_FALSE(level.GetLevel(4, 0)->IsAvailable());
    EXPECT_FALSE(level.GetLevel(1, 2)->IsAvailable());
    EXPECT_FALSE(level.GetLevel(1, 50)->IsAvailable()) << "leaves from a level that does not exist";

    level.SetSelectedLevel(*level.GetLevel(2, 0));
    // 2000 exactly meets the second of the thresholds 1000, 2000 and 3000, which makes two stars;
    // saving them opens branch 2.
    level.SelectedLevel().maxScore = 2000;
    level.SaveLevelData(level.GetStarsByLevelAndScore(2, 2000));
    EXPECT_EQ(SaveManager::User().GetStars(2), 2);
    EXPECT_TRUE(level.GetLevel(1, 2)->IsAvailable());
    EXPECT_TRUE(level.PendingLastBranch());
    EXPECT_EQ(level.GetStarsByLevelAndScore(2, 0), 1);
    EXPECT_EQ(level.GetLoseDescription(LoseType::NO_MORE_BALLS), "lose_paint");
}

TEST(LevelInfo, TracksChangesAndWritesItsRecord) {
    using Table = OrderedMap<int, int>;
    LevelInfo info;
    info.Type = LevelType::FLURRIK;
    info.Rewards = std::make_shared<Table>(Table{{-1, 500}, {0, 2}});
    info.ResetOriginalValues();
    EXPECT_TRUE(info.Serialize().is_null());

    info.Number = 4;
    info.Flurriks = std::make_shared<Table>(Table{{-1, 10}, {2, 1}, {5, 1}});
    // The copy has equal contents at another address, so the record stays clean only if Rewards is
    // compared by value. It also keeps the change below away from the table that was there at the
    // reset. Setting Number and Flurriks does not make the record dirty either.
    info.Rewards = std::make_shared<Table>(*info.Rewards);
    EXPECT_FALSE(info.Dirty());
    (*info.Rewards)[0] = 3;
    EXPECT_TRUE(info.Dirty());
    // The keys become names that depend on the table: -1 is COINS among the rewards but TOTAL
    // among the flurriks. A flurrik other than the total is written as true, and key 5 is left
    // out.
    EXPECT_EQ(info.Serialize().dump(),
              R"({"number":4,"branch":0,"type":9,"difficulty":0,"balls":0,"scores":[0,0,0],"extra":null,"random":0,)"
              R"("tutorial":0,"rewards":{"COINS":500,"SUPER_AIM":3},"flurriks":{"TOTAL":10,"MOVE":true}})");
}

}  // namespace
}  // namespace glint
