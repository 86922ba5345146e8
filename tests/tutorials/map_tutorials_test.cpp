/*
 * Plays the real game from scripts and checks that each map tutorial holds the player until its
 * step is done and then lets go. EnterMap sets the progress, 5 or 6 levels won, which decides the
 * lesson a test meets. WinAndReturn plays the opened level and comes back to the map. The
 * assertions then read the live tutorial manager, the session and the saved prefs.
 */
#include "core/config/app_config.h"
#include "core/player/save_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widget.h"
#include "map/chests/treasure_chest.h"
#include "map/map_controller.h"
#include "map/nodes/level_node.h"
#include "play/controller/game_controller.h"
#include "tests/support/game_test.h"
#include "tutorials/map/castle_tutorials_manager.h"

namespace glint {
namespace {

/// At each of the two lowest qualities.
class MapTutorialsTest : public GameTest, public testing::WithParamInterface<QualityLevel> {
protected:
    // The quality goes in as the enum's number before Play is clicked, and the assertion proves
    // that the game took it up. ASSERT_EQ leaves only this helper, not the calling test.
    void EnterMap(int levelsWon) {
        Play(fmt::format("pref LastQualityBenchmark {}\nprogress {}\nawait buttons Play\nclick Play\nwait 8",
                         static_cast<int>(GetParam()), levelsWon));
        ASSERT_EQ(AppConfig::Instance()->Quality, GetParam());
    }
    void WinAndReturn() {
        Play("await scene GameLandscape\nwait 2\nautoplay\nexpect won true\nawait buttons Continue\nwait 1");
        Play("click Continue\nawait scene Castle_Zone_Water");
    }
    // Projects the place's position through the main camera as it stands now, so that single point
    // must lie inside the button, not the object's whole outline.
    static bool Covers(Ref<SceneObject> button, Ref<SceneObject> place) {
        return button->Get<Widget>()->ContainsScreenPoint(Camera::Main()->WorldToScreen(place->Position()));
    }
    static Ref<CastleTutorialsManager> Teacher() { return CastleTutorialsManager::Instance; }
};

INSTANTIATE_TEST_SUITE_P(Qualities, MapTutorialsTest, testing::Values(QualityLevel::LOWEST, QualityLevel::LOW));

TEST_P(MapTutorialsTest, TheFirstBranchAndThenItsChestAreTaught) {
    EnterMap(5);
    Play("key escape\ndrag 0.2 0.3 0.2 0.8 0.3\nwait 1\nexpect no dialogs QuitPopover");
    EXPECT_TRUE(Covers(Teacher()->pedestalTap, MapController::instance->GetNode({1, 5})->Object()));
    // The key lands 0.9 s after the click, while the popover is still due, and must not cancel it:
    // 2.5 s after the click it has to be there.
    Play("click OpenLevel\nwait 0.9\nkey escape\nwait 1.6\nexpect dialogs LevelPopoverMap\nclick Play");
    WinAndReturn();

    Play("await buttons OpenChest\nwait 3\nexpect no dialogs BonusPopover\nexpect no dialogs LevelPopoverMap");
    EXPECT_TRUE(Covers(Teacher()->chestIcon, Teacher()->cofre->Object()));
    Play("click OpenChest\nawait buttons Collect\nwait 1\nclick Collect\nawait dialogs LevelPopoverMap");
    EXPECT_FALSE(CastleTutorialsManager::anyMapTutorialActive());

    // What was taught must survive a restart, so the map now opens with no dialog.
    Play("restart\nawait buttons Play\nclick Play\nwait 8\nexpect no dialogs");
    EXPECT_FALSE(CastleTutorialsManager::WillShowTutorial());
}

TEST_P(MapTutorialsTest, TheCreaturesMustBeTakenIntoTheirLevel) {
    EnterMap(6);
    Play("click Level 7\nwait 0.9\nkey escape\nexpect no buttons Play\nawait buttons TakeFlurriks");
    Play("click TakeFlurriks\nwait 0.5\nclick Play\nuntil LevelLoaded");
    EXPECT_TRUE(GameController::Session().playWithFlurriks);
}

TEST_P(MapTutorialsTest, RandomInputNeverLeavesThePlayerStuck) {
    EnterMap(5);
    Play("monkey 8\ntravel 6");
    EXPECT_EQ(SaveManager::User().GetIntProgressPref("chest_5"), 1);
}

TEST_P(MapTutorialsTest, RandomInputAtTheChestStillOpensIt) {
    EnterMap(5);
    Play("click OpenLevel\nwait 2.5\nclick Play");
    WinAndReturn();
    // Random input starts here only after the win, when the chest is the next step.
    Play("monkey 12\ntravel 6");
    EXPECT_EQ(SaveManager::User().GetIntProgressPref("chest_5"), 1);
}

TEST_P(MapTutorialsTest, RandomInputAtTheCreaturesStillLeadsThroughTheirLevel) {
    EnterMap(6);
    Play("click Level 7\nwait 1\nmonkey 8\ntravel 7");
    EXPECT_EQ(SaveManager::User().GetIntProgressPref("FlurriksTutorial"), 1);
}

}  // namespace
}  // namespace glint
