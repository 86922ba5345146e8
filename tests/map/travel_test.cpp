/*
 * Stages wins and stored positions before the map opens, then drives it by Play scripts and checks
 * where the marker stands, what is on screen and whether the map's buttons are blocked. A
 * LevelIndex is a level number and its branch, with 0 for the main road. Boot leaves the cover up,
 * so a test that wants the travel to finish has to leave the cover first, while EnterMap needs no
 * such step.
 */
#include "map/trails/spline_trail.h"
#include "tests/map/map_test.h"

namespace glint {
namespace {

using TravelTest = MapTest;

TEST_F(TravelTest, AfterAWinTheMarkerWaitsForTheCoverThenMovesOnAndOpensTheNextLevel) {
    Boot(8, [] { Win(9); });
    // Eight seconds under the cover change nothing: the marker stays on the level just won, 9, and
    // sets out for 10 only when the cover leaves.
    Play("wait 8");
    EXPECT_EQ(MarkerNode(), (LevelIndex{9, 0}));
    EXPECT_TRUE(MapController::blockMapButtons());
    EXPECT_EQ(Preferences::GetInt("LastLevelWon"), 0);
    LeaveCover();
    Play("until PlayerAnimationEnded 1\nawait texts Level 10");
    EXPECT_EQ(MarkerNode(), (LevelIndex{10, 0}));
    EXPECT_FALSE(MapController::blockMapButtons());
}

TEST_F(TravelTest, ASummaryClosedWithItsCloseButtonLeavesThePlayerOnTheMap) {
    Boot(8, [] { Win(9); });
    // Set before the cover leaves, because the next level's dialog would open after that.
    MapController::levelSummaryClosedWithCloseBtn() = true;
    LeaveCover();
    Play("wait 3\nexpect no dialogs\nexpect buttons Level 10");
}

TEST_F(TravelTest, ScrollingAwayDuringTheCoverEndsTheTravelAndLosesNoMarker) {
    Boot(8, [] { Win(9); });
    // The two wheel turns cancel out and both fall before the cover's animation ends, so the
    // travel is disturbed midway, yet the marker must stand on 10.
    Play("click Play\nwait 3.2\nwheel -4\nwait 0.8\nwheel 4\nuntil CoverAnimationEnded\nwait 1");
    EXPECT_EQ(MarkerNode(), (LevelIndex{10, 0}));
    Play("expect buttons Level 10");
    // The map must still scroll by hand after the broken-off travel.
    const float before = CameraZ();
    Play("drag 0.8 0.4 0.8 0.7 0.3");
    EXPECT_GT(CameraZ(), before + 10);
}

TEST_F(TravelTest, ANewPowerUpIsAnnouncedInPlaceOfTheLevelsDialog) {
    tutorials[3] = Tutorials::SUPER_AIM;
    Boot(2);
    EXPECT_EQ(MapController::LevelWon(), (LevelIndex{1, 0})) << "the super aim's travel needs no fresh win";
    LeaveCover();
    Play("until PlayerAnimationEnded 1");
    EXPECT_TRUE(MapController::blockMapButtons());
    // The end of the marker's animation does not free the buttons; that comes only after the
    // particle has arrived.
    Play("until TravelParticleArrived 1\nwait 1\nexpect no dialogs LevelPopoverMap");
    EXPECT_FALSE(MapController::blockMapButtons());
}

TEST_F(TravelTest, TheShopKeeperPausesTheTravelUntilHisDialogCloses) {
    // Any dialog will do here; his own begins with a lesson.
    WriteAsset("templates/Popovers/BrendlePopover.json", R"({"template": "Popovers/QuitPopover"})");
    EnterMap(6, [] { Win(7); });
    Play("await dialogs BrendlePopover\nwait 8\nexpect no texts Level 8");
    EXPECT_EQ(MarkerNode(), MapController::NO_LEVEL);
    // Stay belongs to the quit dialog that stands in for his.
    Play("click Stay\nawait texts Level 8");
    EXPECT_EQ(MarkerNode(), (LevelIndex{8, 0}));
}

TEST_F(TravelTest, WinningAForkUnveilsItsBranchAndTheMarkerWaitsThere) {
    const auto sizeOf = [](int number) { return Node(number, 11)->Object()->LocalScale().x; };
    Boot(10, [] { Win(11); });
    // The branch's levels grow from nothing one after another: level 1 is already visible while
    // level 3 still has no size.
    EXPECT_TRUE(Game().WaitUntil([&] { return sizeOf(1) == 0; }, 1));
    EXPECT_TRUE(Game().WaitUntil([&] { return sizeOf(1) > 0; }, 3));
    EXPECT_EQ(sizeOf(3), 0);
    EXPECT_TRUE(Game().WaitUntil([&] { return sizeOf(3) > 0; }, 3));
    EXPECT_LT(Game().LastBroadcastFrame("BranchUnlockAnimationEnded"), 0) << "the last level missed its firework";
    Play("until BranchUnlockAnimationEnded 1");
    LeaveCover();
    Play("wait 2\nexpect no dialogs\nexpect buttons Level 11-1");
    EXPECT_EQ(MarkerNode(), (LevelIndex{11, 0}));
    EXPECT_EQ(Scenes::Find("Branch 11")->Get<SplineTrail>()->Position(), 1);
    EXPECT_EQ(Scenes::Find("Branch 19")->Get<SplineTrail>()->Position(), 0);
}

TEST_F(TravelTest, TheMarkerFollowsABranchAndThenReturnsToTheMainRoad) {
    EnterMap(11, [] { Win(1, 11); });
    Play("await texts Bonus 2");
    EXPECT_EQ(MarkerNode(), (LevelIndex{2, 11}));

    EnterMap(11, [] { Win(2, 11), Win(3, 11); });
    Play("wait 2\nexpect no dialogs\nexpect buttons Level 12");
    EXPECT_EQ(MarkerNode(), (LevelIndex{12, 0}));
}

TEST_F(TravelTest, AStoredPositionThatDoesNotFitFallsBackToTheNextLevel) {
    // Level 3 is a real level of the main road, but it lies behind a player who has won 20, so it
    // too gives way to 21.
    for (const LevelIndex stored : {LevelIndex{3, 0}, {0, 44}, {8, 11}, {0, 2}}) {
        Boot(20, [&] { MapController::SetLastIndicatorPosition(stored); });
        EXPECT_EQ(MarkerNode(), (LevelIndex{21, 0})) << stored.Number << " of " << stored.Branch;
    }
}

TEST_F(TravelTest, TheIntroFliesHomeAndOpensTheFirstLevel) {
    Play("await scene GameLandscape\nuntil LevelLoaded\nwait 3\nscene Castle_Zone_Water\nwait 0.3");
    EXPECT_GT(CameraZ(), -130);
    Play("await texts Level 1");
    EXPECT_NEAR(CameraZ(), -242.95f, 0.01f);
}

TEST_F(TravelTest, TheEndOfTheRoadShowsTheCreditsOnceAndNoMarker) {
    EnterMap(104, [] { Win(105); });
    Play("wait 1\nexpect dialogs AboutTheGamePopover");
    Play("key escape\nwait 1\nexpect no dialogs\nexpect buttons Level 105");
    EXPECT_EQ(MarkerNode(), MapController::NO_LEVEL);
    // The restart proves that the credits are remembered as shown.
    Play("restart\nawait buttons Play");
    LeaveCover();
    Play("wait 1\nexpect no dialogs");
}

}  // namespace
}  // namespace glint
