/*
 * Plays the chests in the real game: scripted taps and keys open and collect them, then dialogs,
 * coins and saved progress are checked. A branch's chest opens once the third level there is won,
 * so the prepared wins decide each outcome.
 */
#include "core/bus/messenger.h"
#include "map/chests/treasure_chest.h"
#include "tests/map/map_test.h"

namespace glint {
namespace {

class ChestTest : public MapTest {
protected:
    void FinishBranch() {
        EnterMap(11, [] { Win(1, 11), Win(2, 11), Win(3, 11); });
        Play("wait 1");
    }
};

TEST_F(ChestTest, AChestStaysShutUntilItsLevelIsWon) {
    // Win leaves its level in LastLevelWon; without that key the map has no fresh win to
    // celebrate.
    EnterMap(11, [] { Win(1, 11), Win(2, 11), Preferences::DeleteKey("LastLevelWon"); });
    Play("wait 1\nclick Chest 11\nwait 6\nexpect no buttons Collect\nexpect buttons Level 11-3");
}

TEST_F(ChestTest, RewardsAreGrantedOnceAndTheChestFliesHome) {
    FinishBranch();
    const Ref<SceneObject> chest = Scenes::Find("Chest 11");
    const Vec3 home = chest->Position();
    // Summed before the tap, so that a second grant, from the hasty back key or after the restart,
    // would overshoot it.
    const int expected = Player().Coins() + AppConfig::Instance()->GetTreasure("chest_11")->GetCoins();
    Play("click Chest 11\nawait buttons Collect\nwait 1");
    Play("click Collect\nkey escape\nuntil TreasureChestHidden\nwait 1\nexpect no dialogs");
    EXPECT_EQ(Player().Coins(), expected);
    EXPECT_LT(glm::distance(chest->Position(), home), 0.01f);
    Play("click Chest 11\nwait 6\nexpect no buttons Collect\nrestart\nawait buttons Play");
    EXPECT_EQ(Player().Coins(), expected);
    EXPECT_FALSE(Scenes::Find("Chest 11")->Get<TreasureChest>()->CanBeOpened());
}

TEST_F(ChestTest, TheBackKeyRightAfterTheTapDoesNotAskToQuit) {
    FinishBranch();
    Play("click Chest 11\nkey escape\nawait buttons Collect\nexpect no dialogs QuitPopover");
}

TEST_F(ChestTest, TheBackKeyCollectsEveryChestOfAVisitEvenWithAnUnknownElement) {
    EnterMap(19, [] { Win(3, 11), Win(3, 19); });
    // Changed after EnterMap, because Boot loads the configuration; the 120 must then read 2h.
    AppConfig::Instance()->Treasures["chest_19"].elements = {{"Gems", 1}, {"InfiniteLives", 120}};
    Messenger::Broadcast("UserInfoLoaded");
    Play("wait 1\nclick Chest 19\nawait buttons Collect\nexpect texts 2h\nkey escape\nwait 3\nwheel 2\nwait 2");
    Play("click Chest 11\nawait buttons Collect\nkey escape\nwait 3\nexpect no dialogs");
    EXPECT_EQ(Player().GetIntProgressPref("chest_19"), 1);
    EXPECT_EQ(Player().GetIntProgressPref("chest_11"), 1);
}

}  // namespace
}  // namespace glint
