/*
 * Goes back from a running level to the map and checks the dialogs met there: the rewards of a won
 * level and the question before quitting. No level is really won: a test writes rewards into the
 * selected level and stores its index as LastLevelWon. Both must be done before ReturnToMap loads
 * the scene.
 */
#include "core/scene_names.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/widgets/label.h"
#include "tests/ui/level_screen_test.h"
#include "ui/dialogs/bonus_popover.h"

namespace glint {
namespace {

class MapDialogsTest : public LevelScreenTest {
protected:
    void ReturnToMap() {
        Overlay::Instance()->LoadLevel(MAP_SCENE);
        Play("until LevelLoaded");
    }
};

TEST_F(MapDialogsTest, RewardsAreAddedUpAndPaidOnceByTheBackKey) {
    EnterLevel();
    LevelData& level = Level::Instance()->SelectedLevel();
    auto& rewards = level.rewards.emplace();
    rewards["COINS"] = 50;
    rewards["UNDO"] = 2;
    rewards["GEMS"] = 5;
    Preferences::SetInt("LastLevelWon", level.codifiedIndex);
    // A copy, not a reference, so it keeps the amounts from before the payment.
    const VelmoraUser before = SaveManager::User();
    ReturnToMap();
    // The second press comes while the dialog may still be closing and must not pay again.
    Play("await buttons Collect\nwait 1\nkey escape\nkey escape\nawait no dialogs BonusPopover");
    // Gems are paid out as coins: 50 + 5 = 55.
    EXPECT_EQ(SaveManager::User().Coins(), before.Coins() + 55);
    EXPECT_EQ(SaveManager::User().PowerUps(PowerUpType::UNDO), before.PowerUps(PowerUpType::UNDO) + 2);
}

TEST_F(MapDialogsTest, TheRewardsAreAnnouncedInThePlayersLanguage) {
    for (const auto& [language, words] :
         {std::pair(SystemLanguage::English, "For having completed this level, you get the following rewards:"),
          {SystemLanguage::German, "Weil du dieses Level geschafft hast, bekommst du diese Belohnungen:"},
          {SystemLanguage::ChineseSimplified, "完成本关，获得以下奖励："}}) {
        settings.language = language;
        EnterLevel();
        LevelData& level = Level::Instance()->SelectedLevel();
        // emplace replaces any rewards already there, so each round has this single one.
        level.rewards.emplace()["COINS"] = 50;
        Preferences::SetInt("LastLevelWon", level.codifiedIndex);
        ReturnToMap();
        Play("await buttons Collect");
        EXPECT_EQ(Scenes::FindFirst<BonusPopover>()->bonusText->text, words);
    }
}

TEST_F(MapDialogsTest, TheBackKeyAsksBeforeQuitting) {
    EnterLevel();
    ReturnToMap();
    // Stay has to leave the game running with no dialog open, so that the next press asks anew.
    Play("wait 3\nkey escape\nwait 1\nclick Stay\nwait 1\nexpect no dialogs");
    EXPECT_FALSE(Application::WantsToQuit());
    Play("key escape\nwait 1\nclick Quit");
    EXPECT_TRUE(Application::WantsToQuit());
}

}  // namespace
}  // namespace glint
