// Every level type from start to finish, through real input.
#include "core/player/save_manager.h"
#include "engine/math/random.h"
#include "engine/scene/enum_names.h"
#include "play/scoring/score_manager.h"
#include "tests/play/mode_test.h"
#include "tools/players/players.h"

namespace glint {

namespace {

// whenWon is matched as a regular expression, so "[34]/3" accepts both 3/3 and 4/3; the other two
// are compared as plain text. A case that gives no whenLost expects the counter to read as it did
// at the start.
struct Case {
    LevelType type;
    const char* atStart;
    const char* whenWon;
    /// In the offer, after two misses.
    const char* whenLost = atStart;
};

// PrintToStringParamName goes through this as well, so the level type becomes the last part of the
// test's name.
void PrintTo(const Case& level, std::ostream* out) { *out << EnumName(level.type); }

class LevelTypeTest : public ModeTest, public ::testing::WithParamInterface<Case> {
protected:
    static int Index() { return Level::Instance()->SelectedLevel().codifiedIndex; }
};

TEST_P(LevelTypeTest, CanBeWon) {
    Enter(GetParam().type);
    EXPECT_EQ(Counter(), GetParam().atStart);
    Play("autoplay\nexpect won true\nawait buttons Continue");
    EXPECT_THAT(Counter(), ::testing::MatchesRegex(GetParam().whenWon));

    // Read before the restart replaces the controller. A win is stored as at least 1000: 700
    // points become 1000 and one star, while 8000 earn two stars and 40000 three.
    const int index = Index(), score = std::max(Controller().scoreManager->Score(), 1000);
    Play("restart\nuntil LevelLoaded");
    EXPECT_EQ(SaveManager::User().GetScore(index), score);
    EXPECT_EQ(SaveManager::User().GetStars(index), score >= 40000 ? 3 : score >= 8000 ? 2 : 1);
}

TEST_P(LevelTypeTest, CanBeLost) {
    // With two balls, the two misses below use up the level and bring the offer.
    Enter(GetParam().type, [](LevelData& level) { level.balls = 2; });
    Miss();
    Play("wait 2");
    Miss();
    Play("await buttons Decline\nwait 1");
    EXPECT_EQ(Counter(Scenes::Find("GoalsLeft")->GetInChildren<GoalContainer>()), GetParam().whenLost);
    Play("click Decline\nawait lost true\nawait buttons Continue\nexpect won false");
    // Both 0 and a negative value pass as the mark of a level not yet won.
    EXPECT_LE(SaveManager::User().GetScore(Index()), 0);
    EXPECT_LE(SaveManager::User().GetStars(Index()), 0);
}

TEST_P(LevelTypeTest, CanStillBeFinishedAfterTheMonkey) {
    Enter(GetParam().type);
    // The monkey would give the level up within seconds.
    Scenes::Find("Pause")->SetActive(false);
    Play("monkey 15");
    // The monkey's input must not have led out of the level, since PlayLevel carries on from the
    // one that is running.
    ASSERT_TRUE(GameController::instance);
    // A fixed seed gives the casual player the same random stream on each run. A win or a loss
    // will do, as long as the level comes to a decision.
    RandomStream random(1);
    EXPECT_TRUE(PlayLevel(Game(), Player::Casual, random).decided);
}

using enum LevelType;
INSTANTIATE_TEST_SUITE_P(, LevelTypeTest,
                         ::testing::Values(Case{COLORED, "0/4", "4/4"}, Case{TORCH, "0/4", "4/4"},
                                           Case{COLORED_AND_TORCH, "0/2 0/2", "2/2 2/2"},
                                           Case{DROP_HEART, "0/2", "2/2"}, Case{TROLLS_CRYSTALS, "0/3", "[34]/3"},
                                           // The spare balls of the celebration may put a troll back to sleep.
                                           Case{TROLLS, "0/2", "[012]/2"}, Case{BUILD_A_SCULPTURE, "0/3", "3/3"},
                                           Case{FIGHT_THE_FREEZING, "0/4", "4/4|6/6|8/8", "0/6"},
                                           Case{HOLES, "0/2", "2/2"}, Case{FLURRIK, "0/5", "5/5"},
                                           Case{PAINT, "0/2 0/3", ""}, Case{SCORE, "", "", "6,000"}),
                         ::testing::PrintToStringParamName());

}  // namespace

}  // namespace glint
