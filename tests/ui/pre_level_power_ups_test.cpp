/*
 * Opens the level dialog on the map and checks its row of power-ups from the choice to the first
 * shot: what is ticked, given, bought, loaded into the cannon and charged. ReachTheMap has to run
 * first, as it prepares the player and leaves the map on screen; OpenDialog then shows any level
 * on any branch. The tests compare three places that must agree: the selection in the row, the
 * boosters waiting in the cannon and the amounts that the player owns. The goal pictures and the
 * unlock notices are checked here too.
 */
#include "ui/power_ups/pre_level_power_ups.h"

#include <set>

#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

#include "map/screen/map_ui_controller.h"
#include "play/power_ups/power_ups_manager.h"
#include "tests/play/powers_test.h"
#include "ui/level_dialogs/level_popover_map.h"

namespace glint {
namespace {

using enum PowerUpType;
using testing::ElementsAre;

class PreLevelPowerUpsTest : public PowersTest {
protected:
    // By default as many levels are won as there are lessons, and OpenDialog then takes the level
    // after them. The FlurriksTutorial value is written before Play is clicked, so the map finds
    // it already set.
    void ReachTheMap(int levelsWon = LESSONS) {
        Prepare("", levelsWon);
        SaveManager::User().SetValueInProgressPrefs("FlurriksTutorial", "1");
        Play("await buttons Play\nclick Play\nwait 8");
    }

    // Shows the dialog directly instead of clicking a spot on the map, so a test can pick any
    // number and branch. The level is also made the selected one, just before the dialog opens.
    void OpenDialog(int number = LESSONS + 1, int branch = LevelIndex::MAIN_PATH) {
        const LevelData& level = *Level::Instance()->GetLevel(number, branch);
        Level::Instance()->SetSelectedLevel(level);
        const auto show = [&level] { UIController::Instance->levelPopover().As<LevelPopoverMap>()->Show(level); };
        UIController::PopoverAction(true, show, UISound::NONE);
        Game().Wait(5);
    }

    // The result is dereferenced, so a row has to exist in the scene when this is called.
    static PreLevelPowerUps& Row() { return *Scenes::FindFirst<PreLevelPowerUps>(Search::All); }
};

TEST_F(PreLevelPowerUpsTest, EveryGoalHasAPictureOfItsOwnAndAScoreLevelNamesItsScore) {
    ReachTheMap();
    // The road's pictures are winter's, a side branch's summer's.
    for (const auto& [number, branch] : {std::pair{LESSONS + 1, LevelIndex::MAIN_PATH}, std::pair{1, 5}}) {
        // This is the shared level data itself. OpenDialog looks up the same number and branch and
        // therefore shows the type set here.
        LevelData& level = *Level::Instance()->GetLevel(number, branch);
        level.extra.reset();
        std::set<std::string> pictures;
        // Walks the types by value from zero up to SCORE, so a type placed after SCORE would not
        // be covered.
        for (int type = 0; type <= static_cast<int>(LevelType::SCORE); ++type) {
            level.type = static_cast<LevelType>(type);
            OpenDialog(number, branch);
            const Ref<LevelPopoverMap> dialog = UIController::Instance->levelPopover().As<LevelPopoverMap>();
            const std::string& picture = dialog->goalImage->sprite->name;
            // insert reports false for a name already in the set, which fails as soon as two goals
            // on the same road share a picture.
            EXPECT_TRUE(pictures.insert(picture).second) << picture;
            // Checked both ways: branch 5 must have the ending and the main path must not.
            EXPECT_EQ(picture.ends_with("_summer"), branch > LevelIndex::MAIN_PATH) << picture;
            if (level.type == LevelType::SCORE) {
                EXPECT_EQ(dialog->objetiveMessage->text, fmt::format("Reach {} points!", level.scores[0]));
            }
            Play("key escape\nwait 1");
        }
    }
}

TEST_F(PreLevelPowerUpsTest, TickedKindsReachTheCannonAndAreChargedAtTheFirstShot) {
    ReachTheMap();
    OpenDialog();
    Play(
        "click FIREBALL_PRE_LEVEL\nclick DOUBLE_BALL_PRE_LEVEL\nclick GROWING_BALL_PRE_LEVEL\nclick "
        "DOUBLE_BALL_PRE_LEVEL");
    // The double ball was clicked twice, which ticks and unticks it, so two kinds are left to
    // load.
    Play("click Play\nuntil StartAnimationEnded\nwait 5");
    EXPECT_THAT(WaitingBoosters(), testing::UnorderedElementsAre(BallType::FIRE, BallType::GROWING));
    // Loading the cannon does not charge yet; the amount drops from 1 to 0 with the shot below.
    EXPECT_EQ(Owned(FIREBALL_PRE_LEVEL), 1);
    Shoot();
    EXPECT_EQ(Owned(FIREBALL_PRE_LEVEL), 0);
    EXPECT_EQ(Owned(GROWING_BALL_PRE_LEVEL), 0);
    EXPECT_EQ(Owned(DOUBLE_BALL_PRE_LEVEL), 1);
    EXPECT_EQ(Owned(FLURRIKS), 3);
}

TEST_F(PreLevelPowerUpsTest, TheCreaturesAreFreeOnABranchAndChargedElsewhere) {
    ReachTheMap();
    SaveManager::User().SetScore(Level::Instance()->GetLevel(1, 5)->codifiedIndex, 1000);
    OpenDialog(1, 5);
    Play("click FLURRIKS");
    EXPECT_THAT(Row().powerUpsSelected, ElementsAre(FLURRIKS));
    EXPECT_FALSE(GameController::Session().consumeFlurriks);
    Play("click Close\nwait 1");

    OpenDialog();
    // The choice made on the branch must not carry over into the dialog of another level.
    EXPECT_THAT(Row().powerUpsSelected, ElementsAre());
    Play("click FLURRIKS\nclick FIREBALL_PRE_LEVEL\nclick Play\nuntil StartAnimationEnded\nwait 5");
    // The creatures are ticked as well but do not wait in the cannon like the fireball; their
    // charge shows in the amount falling from 3 to 2.
    EXPECT_THAT(WaitingBoosters(), ElementsAre(BallType::FIRE));
    Shoot();
    EXPECT_EQ(Owned(FLURRIKS), 2);
}

TEST_F(PreLevelPowerUpsTest, OnlyTheFirstOneIsAGiftAndTheNextIsBought) {
    ReachTheMap();
    for (const int gift : {1, 0}) {
        // In the first round no dialog is open yet, so there is nothing to close.
        Play(gift ? "" : "click Close\nwait 1");
        SaveManager::User().SetPowerUps(FIREBALL_PRE_LEVEL, 0);
        OpenDialog();
        // The amount is set to zero in both rounds. The first opening gives one, and the second
        // leaves it at zero.
        EXPECT_EQ(Owned(FIREBALL_PRE_LEVEL), gift);
    }
    // The back key closes the purchase dialog alone, and then the level dialog beneath it.
    Play("click FIREBALL_PRE_LEVEL\nwait 1\nkey escape\nwait 1\nexpect no buttons Buy\nexpect buttons Play");
    Play("key escape\nwait 1\nexpect no buttons Play");
    OpenDialog();

    const int price = PowerUpsManager::Price(FIREBALL_PRE_LEVEL);
    // One coin short: Buy must tick nothing. The key after it must leave the purchase dialog open,
    // because the next script clicks Buy without opening it again.
    SaveManager::User().SetCoins(price - 1);
    Play("click FIREBALL_PRE_LEVEL\nwait 1\nclick Buy\nwait 1\nkey escape\nwait 1");
    EXPECT_THAT(Row().powerUpsSelected, ElementsAre());
    // The exact price leaves zero coins, and what was bought is ticked without another click.
    SaveManager::User().SetCoins(price);
    Play("click Buy\nwait 1\nexpect no buttons Buy");
    EXPECT_THAT(Row().powerUpsSelected, ElementsAre(FIREBALL_PRE_LEVEL));
    EXPECT_EQ(Owned(FIREBALL_PRE_LEVEL), 1);
    EXPECT_EQ(SaveManager::User().Coins(), 0);
}

TEST_F(PreLevelPowerUpsTest, TheRowIsHiddenUntilAKindIsUnlocked) {
    // With two levels won, level 3 is the next one and no kind is unlocked yet.
    ReachTheMap(2);
    OpenDialog(3);
    EXPECT_FALSE(Row().background->IsActive());
}

TEST_F(PreLevelPowerUpsTest, UnlockNoticesComeOneAfterTheOther) {
    ReachTheMap();
    MapUIController::Current()->ShowPowerUpUnlocked(SUN_BLAST);
    // Asked for while the first notice is still due, so this one has to wait until the first is
    // closed.
    MapUIController::Current()->ShowPowerUpUnlocked(FIREBALL);
    Game().Wait(1);
    EXPECT_TRUE(Scenes::FindFirst<PowerUpUnlockedPopover>()->sunBlast->IsActive());
    Play("key escape\nwait 1.5");
    EXPECT_TRUE(Scenes::FindFirst<PowerUpUnlockedPopover>()->fireball->IsActive());
    Play("click Continue\nwait 0.4");
    EXPECT_FALSE(Scenes::FindFirst<PowerUpUnlockedPopover>(Search::All));
}

}  // namespace
}  // namespace glint
