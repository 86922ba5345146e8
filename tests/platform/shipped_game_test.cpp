// Nothing of the developer tools, and no control without a service behind it, may reach a player.
#include "platform/debug/debug_element.h"
#include "platform/recording/replay_kit_buttons.h"
#include "platform/social/facebook_button.h"
#include "tests/support/game_test.h"

namespace glint {
namespace {

class ShippedGameTest : public GameTest {
protected:
    // Run on four screens, so the trace names the one that failed.
    static void ExpectNothingForbiddenShows(const char* where) {
        SCOPED_TRACE(where);
        EXPECT_FALSE(DebugElement::debugEnabled());
        EXPECT_FALSE(Scenes::FindFirst<DebugElement>());
        EXPECT_FALSE(Scenes::FindFirst<DebugElementsSwitcher>());
        EXPECT_FALSE(Scenes::FindFirst<FacebookButton>());
        EXPECT_FALSE(Scenes::FindFirst<PreviewButton>());
        EXPECT_FALSE(Scenes::FindFirst<RecordingIndicator>());
    }
};

TEST_F(ShippedGameTest, NoFileHoldsAToolThatTheSwitchDoesNotGate) {
    for (const char* folder : {"scenes", "templates", "levels"}) {
        for (const std::string& name : Assets::List(folder, ".json")) {
            // The files are searched as plain text, so a tool is found however deep it is nested
            // and even on an object that no screen ever shows.
            const std::string text = *Assets::Read(fmt::format("{}/{}.json", folder, name));
            // Raising or lowering the debug switch does not hide these, so their mere presence in
            // a file could bring them before a player. A new tool without that gate belongs in
            // this list.
            for (const char* tool : {"UndoOnDemand", "PhysicsTweaks", "DebugSwitches", "DebugSwitchObject",
                                     "DebugSwitchShader", "JumpToScene", "TestCleanUpMessenger", "TestFindObjects",
                                     "TestGC", "TestUnload", "TestSpecialShots", "WarpMaterialSliders"}) {
                // The quotes make the match exact, so a longer name that contains a tool's name
                // does not count.
                EXPECT_EQ(text.find(fmt::format("\"{}\"", tool)), text.npos) << name << " holds " << tool;
            }
        }
    }
}

TEST_F(ShippedGameTest, NoScreenShowsACheatALoginOrARecorder) {
    Play("progress 3\nawait scene Castle_Zone_Water\nwait 2");
    ExpectNothingForbiddenShows("the cover");
    Play("click Play\nawait buttons Settings\nwait 3\nclick Settings\nawait dialogs SettingsPopoverMap\nwait 1");
    ExpectNothingForbiddenShows("the map's settings");
    // The dialogs must be closed before the level starts, and Pause must show before escape can
    // open the pause dialog.
    Play("key escape\nawait no dialogs\nlevel 0 1\nuntil StartAnimationEnded\nawait buttons Pause\nawait no dialogs");
    Play("key escape\nawait buttons Resume\nwait 1");
    ExpectNothingForbiddenShows("the pause dialog");
    // The level is played to its real end, and the wait gives late controls time to appear.
    Play("click Resume\nawait no dialogs\nautoplay\nawait dialogs LevelPopoverLandscape\nwait 5");
    ExpectNothingForbiddenShows("the level's end");
}

}  // namespace
}  // namespace glint
