/*
 * Plays scripts against the game and checks their effects as well as the text of their failures.
 * Commands, log errors, dialogs, saved progress, the automatic players and the window's shape each
 * have tests. Successive Play calls in a test carry on with the same game until a script says
 * "restart", so the order of scripts matters. Window sizes go into the settings ahead of such a
 * restart.
 */
#include <gmock/gmock.h>

#include <cerrno>

#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "engine/host/application.h"
#include "engine/host/files.h"
#include "tests/support/game_test.h"

namespace glint {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PlaytestTest : public GameTest {
protected:
    // The hook is static and would outlive the test. Clearing it here also covers a test that an
    // exception or a fatal assertion ends early.
    ~PlaytestTest() override { Files::SetFaultHook({}); }

    // Passes only if Play throws a PlaytestFailure whose text contains the message, so a case may
    // give just the telling part.
    void ExpectFailure(const std::string& script, const std::string& message) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<PlaytestFailure>(HasSubstr(message))) << script;
    }
};

TEST_F(PlaytestTest, ACommandThatFailsNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\ndance", "script:3: dance: there is no such command"},
        {"wait soon", "is not a number"},
        {"tap 0.5", "an argument is missing"},
        {"wait 0 0", "too many arguments"},
        {"until LevelLoaded\nwait 0.1\nuntil LevelLoaded 0.1", "script:3: until LevelLoaded 0.1: it was never"},
        {"click Nothing", "it cannot be clicked"},
        {"expect won true", "script:1: expect won true"},
        {"level 0 9999", "there is no such level"},
        {"progress 1\nawait buttons Play\nanswer", "script:3: answer: nothing asks for an answer"},
        {"release", "no finger is down"},
        {"move 0.5 0.5 0.1", "no finger is down"},
        {"press 0.5 0.5\nwait 0.1\nclick Play", "script:3: click Play: a finger is down"},
    };
    for (const auto& [script, message] : cases) ExpectFailure(script, message);
}

TEST_F(PlaytestTest, AMissingTranslationFailsTheScriptUnlessAllowed) {
    WriteAsset(
        "scenes/Sign.json",
        R"({"objects": [{"name": "Sign", "components": {"Widget": {}, "Label": {}, "Localize": {"key": "lost"}}}]})");
    ExpectError("no translation of \"lost\"");
    ExpectFailure("scene Sign\nwait 0.1", "the game logged: There is no translation of \"lost\"");
    // The allowance comes before the scene, so that it already holds when the label asks for its
    // text. It gives only a part of the logged message, without the key.
    Play("restart\nallow no translation\nscene Sign\nwait 0.1");
}

TEST_F(PlaytestTest, AMissingAssetFailsTheScript) {
    WriteAsset("scenes/Bare.json", R"({"objects": [{"name": "Lamp", "template": "No/Lamp"}]})");
    ExpectError("No/Lamp");
    ExpectFailure("scene Bare", "No/Lamp");
}

TEST_F(PlaytestTest, OpensADialogByItsTemplateAlsoWhereTheGameNeverDoes) {
    Play("progress 1\nawait buttons Play\nclick Play\nawait buttons Level 2\nwait 1");
    // The dialogs below open in this same game, so a refused name must leave it fit to play on.
    ExpectFailure("dialog NoSuchPopover", "there is no such dialog here");
    // The purchase dialog comes last: it leaves the dimming to the level dialog that would have opened it.
    const std::pair<const char*, const char*> dialogs[] = {{"Touch3DPopover", "Close"},
                                                           {"LivesPopover", "Close"},
                                                           {"PowerupUnlockedPopUp", "Continue"},
                                                           {"PreLevelPurchasePopover", "Close"}};
    for (const auto& [name, closer] : dialogs) {
        // Waiting until no dialog is left keeps one round's dialog from being taken for the next
        // one's.
        Play(fmt::format("dialog {}\nawait dialogs {}\nwait 1\nclick {}\nawait no dialogs", name, name, closer));
    }
}

TEST_F(PlaytestTest, ProgressReplacesTheSavedRecordWithOneOfThatManyLevelsWon) {
    Play("progress 2\nawait buttons Play");
    const std::string stars = SaveManager::User().Stars();
    const int coins = SaveManager::User().Coins();
    Play("progress 6\nawait buttons Play");
    // Stars from "progress 6" and these extra coins are both on record before the script goes back
    // to two levels. Anything left over from that record would show in the comparisons below.
    SaveManager::User().SetCoins(coins + 500);
    SaveManager::Instance()->SaveUser();
    Play("progress 2\nawait buttons Play");
    EXPECT_EQ(SaveManager::User().Stars(), stars);
    EXPECT_EQ(SaveManager::User().Coins(), coins);
    const LevelData* third = Level::Instance()->GetLevel(3, LevelIndex::MAIN_PATH);
    // With two levels won the third must have no stars, though "progress 6" had won it.
    EXPECT_LT(SaveManager::User().GetStars(third->codifiedIndex), 1);
}

// A save that fails brings up a notice at the first shot, which the players would otherwise dismiss.
TEST_F(PlaytestTest, TheAutomaticPlayersCanLeaveADialogUpForTheScriptToSee) {
    const char* scripts[] = {"level 0 1\nautoplay AlertsLoadingPopover", "travel 3 AlertsLoadingPopover"};
    for (const char* script : scripts) {
        // The second round would otherwise begin with the first one's hook still set, and its
        // "progress" could not save.
        Files::SetFaultHook({});
        Play("restart\nprogress 1\nawait buttons Play");
        // Every write step on a path ending in ".dat.new" reports a full disk, while other files
        // are written as usual. It is set after "progress", whose own save has to succeed.
        Files::SetFaultHook([](WriteStep, const std::string& path) { return path.ends_with(".dat.new") ? ENOSPC : 0; });
        Play(script);
        // The five seconds give the automatic player time to dismiss the notice, which must still
        // be up afterwards.
        Play("await texts Not saved\nwait 5\nexpect dialogs AlertsLoadingPopover\nexpect texts Not saved");
        Play("click Ok\nawait no dialogs AlertsLoadingPopover");
    }
}

TEST_F(PlaytestTest, AWindowOfAnyShapeShowsThePictureUndistortedBetweenBarsAsARealWindowDoes) {
    WriteAsset("scenes/Square.json", R"({"objects": [{"name": "Canvas", "components": {"Canvas": {"mode": "Overlay"}},
        "children": [{"name": "Square", "components": {"Widget": {"size": 300}, "Image": {"color": "#f00"}}}]}]})");
    struct Case {
        int width, height;
        PixelRect picture;
    };
    // The picture keeps between 4:3 and 16:9. At 720x1280 it is 720 * 3 / 4 = 540 high, with bars
    // of (1280 - 540) / 2 = 370; at 2560x1080 it is 1080 * 16 / 9 = 1920 wide, with bars of 320.
    // The last window is 4:3 and has no bars.
    const Case cases[] = {
        {720, 1280, {0, 370, 720, 540}},
        {2560, 1080, {320, 0, 1920, 1080}},
        {1024, 768, {0, 0, 1024, 768}},
    };
    for (const auto& [width, height, picture] : cases) {
        settings.width = width;
        settings.height = height;
        Play("restart\nscene Square\nwait 0.1");
        const Bitmap seen = Game().Look();
        ASSERT_EQ(seen.width, width);
        ASSERT_EQ(seen.height, height);
        EXPECT_EQ(Screen::Width(), picture.width);
        EXPECT_EQ(Screen::Height(), picture.height);

        // Here width and height hold the right and bottom edges, one past the last red pixel, not
        // sizes. The box starts inside out so that the first red pixel sets all four; if none is
        // found, the differences below are negative and the test fails.
        PixelRect red{width, height, 0, 0};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (seen.At(x, y) != Pixel{255, 0, 0, 255}) continue;
                red = {std::min(red.x, x), std::min(red.y, y), std::max(red.width, x + 1), std::max(red.height, y + 1)};
            }
        }
        // 300 of the canvas's 768 units, square, and in the middle of the window.
        const int side = picture.height * 300 / 768;
        // At 720x1280 the side is 540 * 300 / 768 = 210. Two pixels of tolerance allow for
        // rounding and for edge pixels that are not pure red.
        EXPECT_NEAR(red.width - red.x, side, 2) << width << "x" << height;
        EXPECT_NEAR(red.height - red.y, side, 2) << width << "x" << height;
        // The two edges add up to the window's width just when the square is centred: 255 + 465 =
        // 720.
        EXPECT_NEAR(red.x + red.width, width, 2) << width << "x" << height;
        EXPECT_NEAR(red.y + red.height, height, 2) << width << "x" << height;
        EXPECT_EQ(seen.At(0, 0), (Pixel{0, 0, 0, 255}));

        // Script points are fractions of the window, as a screenshot shows it.
        EXPECT_EQ(WindowPointAt(0, 0), Vec2(-picture.x, height - picture.y));
        // Points count from the picture's lower left corner, so the window's top left at 720x1280
        // is (0, 910), above a picture 540 high. Equal bars make both middles coincide.
        EXPECT_EQ(WindowPointAt(0.5f, 0.5f), Vec2(picture.width, picture.height) / 2.f);
    }
}

TEST_F(PlaytestTest, ATapOnABarFiresNothingAndOneJustInsideThePictureFires) {
    // Fractions of the window a little outside the picture and a little inside it, beside its top edge or its left.
    const struct {
        int width, height;
        // At 720x1280 the picture's top edge is at 370 / 1280 = 0.289, between 0.28 and 0.3. At
        // 2560x1080 its left edge is at 320 / 2560 = 0.125, between 0.12 and 0.13.
        const char* bar;
        const char* inside;
    } cases[] = {
        {720, 1280, "0.5 0.28", "0.5 0.3"},
        {2560, 1080, "0.12 0.5", "0.13 0.5"},
    };
    for (const auto& [width, height, bar, inside] : cases) {
        settings.width = width;
        settings.height = height;
        // Both taps belong to one script: the second, which fires, shows that the game was ready
        // when the first did nothing.
        Play(
            fmt::format("restart\nprogress 30\nlevel 0 8\nuntil StartAnimationEnded\nwait 1\ntap {}\nwait 0.5\n"
                        "expect ballsInPlay 0\ntap {}\nwait 0.5\nexpect ballsInPlay 1",
                        bar, inside));
    }
}

}  // namespace
}  // namespace glint
