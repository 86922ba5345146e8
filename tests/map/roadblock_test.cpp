/*
 * Plays through the gate between levels 30 and 31: it opens by waiting or for coins, stays open
 * after a restart, and until then keeps level 31 shut. Tests that need the dialog begin with
 * ArriveAtGate, act through its buttons and the scripted clock, and end in ExpectGateOpenForGood
 * where the gate should have opened.
 */
#include "economy/store/in_apps_manager.h"
#include "engine/widgets/label.h"
#include "map/nodes/level_button.h"
#include "map/roadblocks/flowers_senders.h"
#include "map/roadblocks/roadblock_popover.h"
#include "map/roadblocks/roadblock_wait.h"
#include "tests/map/map_test.h"

namespace glint {
namespace {

/// The player has just won the level before the first gate.
class RoadblockTest : public MapTest {
protected:
    void ArriveAtGate() {
        EnterMap(29, [] { Win(30); });
        Play("await dialogs RoadblockPopover\nwait 2");
    }

    // Searches afresh on each call, so it also finds the dialog of a later opening.
    static Ref<RoadblockPopover> Dialog() { return Scenes::FindFirst<RoadblockPopover>(); }
    static int Price() { return InAppsManager::Instance()->GetVirtualInAppPrice("unlockRoadblock", true); }

    void ExpectGateOpenForGood() {
        Play("wait 1.5\nexpect no dialogs\nexpect no buttons Roadblock\nexpect buttons Level 31");
        EXPECT_EQ(MarkerNode(), (LevelIndex{31, 0}));
        // The restart shows that the opening was saved: the next gate is then the one at 51, and
        // no wait is left running.
        Play("restart\nawait buttons Play");
        EXPECT_EQ(MapController::NextRoadblock()->level, 51);
        EXPECT_EQ(RoadblockWait::StartTime(), RoadblockWait::NOT_WAITING);
    }
};

TEST_F(RoadblockTest, WaitingGrowsTheFlowersAndOpensTheGateForFree) {
    ArriveAtGate();
    const int coins = Player().Coins();
    // Half of a 3600 second wait: progress is 0.5, and as a few seconds have also gone by in play,
    // the minutes show 29 and not 30.
    Play("click Close\nwait 1\nclock 1800\nclick Roadblock\nwait 2");
    EXPECT_EQ(Dialog()->hours->text + ":" + Dialog()->minutes->text, "0:29");
    EXPECT_NEAR(Dialog()->Progress(), 0.5f, 0.01f);
    EXPECT_EQ(RoadblockPopover::FlowersCompletedPreviously(), 1);

    // Past the full wait, the dialog offers Open in place of Close.
    Play("clock 4000\nwait 0.5\nexpect no buttons Close");
    EXPECT_EQ(Dialog()->hours->text + Dialog()->minutes->text + Dialog()->seconds->text, "000");
    Play("click Open");
    EXPECT_EQ(Player().Coins(), coins);
    EXPECT_EQ(RoadblockPopover::FlowersCompletedPreviously(), 0);
    ExpectGateOpenForGood();
}

TEST_F(RoadblockTest, AWaitThatEndedBetweenRunsOpensTheDialogByItself) {
    ArriveAtGate();
    // The clock moves on while the cover is still up, so the wait has run out before the map is
    // entered, and nobody taps the gate.
    Play("restart\nclock 4000\nawait buttons Play");
    LeaveCover();
    Play("wait 1\nexpect buttons Open");
}

TEST_F(RoadblockTest, CoinsOpenTheGateOnceAndARefusalLeavesTheButtonWorking) {
    ArriveAtGate();
    // One coin short, the purchase must fail and leave the gate shut.
    Player().SetCoins(Price() - 1);
    Play("click Unlock\nwait 1");
    EXPECT_TRUE(MapController::IsUserInRoadblock());
    Play("key escape\nwait 1");

    Player().SetCoins(2 * Price());
    Play("click Unlock");
    // Calls the handler again straight after the click. With twice the price in the purse, one
    // charge leaves the price and a second would leave 0.
    Dialog()->UnlockRoadblockButtonClicked();
    EXPECT_EQ(Player().Coins(), Price());
    ExpectGateOpenForGood();
}

TEST_F(RoadblockTest, ThePurseShowsTheBalanceOverTheDimmedCounter) {
    ArriveAtGate();
    const Ref<Label> purse = Dialog()->Object()->Find("Purse/Count")->Get<Label>();
    EXPECT_EQ(purse->text, std::to_string(Player().Coins()));
    Player().SetCoins(Price() - 1);
    Play("wait 1.1");
    EXPECT_EQ(purse->text, std::to_string(Price() - 1));
}

TEST_F(RoadblockTest, NothingOpensTheLevelBehindTheGate) {
    EnterMap(30);
    Play("wait 1\nexpect no buttons Level 31\nwheel -8\nwait 2");
    // Asks for the next level directly, without a button: the gate must hold here too, though the
    // marker already stands on 31.
    MapController::instance->ShowNextLevelSummary();
    Play("wait 2\nexpect no dialogs\nwheel 8\nwait 2\nexpect buttons Roadblock\nexpect buttons Level 30");
    EXPECT_EQ(MarkerNode(), (LevelIndex{31, 0}));
}

TEST_F(RoadblockTest, AGateFurtherAheadTakesNoTapsAndDropsAStaleWait) {
    // With 29 won, level 30 still lies before the gate, so a wait begun earlier has no meaning and
    // must be cleared.
    EnterMap(29, [] { RoadblockWait::StartNow(); });
    Play("wait 1\nexpect no buttons Roadblock");
    EXPECT_EQ(RoadblockWait::StartTime(), RoadblockWait::NOT_WAITING);
}

TEST_F(RoadblockTest, SendersSurviveAReloadAndABrokenEntry) {
    // The first entry has three parts, the second only two. The broken one must raise the expected
    // error without costing the good one.
    Player().SetStringProgressPref("FlowersSenders", "1-2-ann,1-x");
    ExpectError("FlowersSenders, lists must be");
    Play("allow FlowersSenders");
    FlowersSenders::Add("1", 3, "bo");
    // Loads the list again, so "bo" is found below only if Add stored it.
    FlowersSenders::Init();
    EXPECT_EQ(FlowersSenders::GetFlowersSendersIds("1"), (std::vector<std::string>{"ann", "bo"}));
    EXPECT_EQ(FlowersSenders::GetIdByPlace("1", 3), "bo");
    EXPECT_EQ(FlowersSenders::ContainsPlace("2", 3), -1);
}

}  // namespace
}  // namespace glint
