/*
 * Builds each developer tool from a scrap of JSON inside a running game, works it through its
 * methods or by messages, and checks what it did to the save, the scene, the physics or the sound.
 * The tools reach their labels and sliders by the child names given in the JSON, so those names
 * have to match the children built beside them. Frames are run after a build, so that the
 * components have started before a test relies on them.
 */
#include <gmock/gmock.h>

#include "core/config/app_config.h"
#include "core/player/save_manager.h"
#include "core/sound/sound_manager.h"
#include "elements/base/mortal_object.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "flight/cannon/cannon.h"
#include "platform/console/debug_screen.h"
#include "platform/console/hud_fps.h"
#include "platform/debug/cheats.h"
#include "platform/recording/replay_kit.h"
#include "platform/recording/replay_kit_buttons.h"
#include "play/controller/game_controller.h"
#include "play/scoring/score_manager.h"
#include "play/tricks/special_shot.h"
#include "tests/support/game_test.h"

namespace glint {
namespace {

class DebugToolsTest : public GameTest {
protected:
    /// A tool with one label, "Text", for its input or output.
    template <class Tool>
    Ref<Tool> Raise(std::string_view components, std::string_view text = "") {
        // Raised before the build, because a tool that starts with the switch down hides itself,
        // as the first test shows.
        DebugElement::debugEnabled() = true;
        // Doubled braces come out single, so the components "DebugWinLose": {} end up as
        // {"DebugWinLose": {}}. Neither argument is escaped, so a quote or backslash in the text
        // would break the JSON.
        const auto tool = Build(fmt::format(R"({{"name": "Tool", "components": {{{}}},
            "children": [{{"name": "Text", "components": {{"Label": {{"text": "{}"}}}}}}]}})",
                                            components, text));
        RunFrames();
        return tool->template Get<Tool>();
    }
};

TEST_F(DebugToolsTest, ToolsHideUntilTheSwitchIsRaisedWhichMakesOneConsole) {
    const auto fps = Build(R"({"name": "Rate", "components": {"HUDFPS": {"nbDecimal": 0}}})");
    const auto switcher = Build(R"({"name": "Switch", "components": {"DebugElementsSwitcher": {}}})");
    RunFrames();
    EXPECT_FALSE(fps->IsActive() || switcher->IsActive());

    // Only the first press may make a console; the later two must find it there already.
    for (int press = 0; press < 3; ++press) switcher->Send("EnableDebugButtonClicked");
    RunFor(1);
    EXPECT_EQ(fps->Get<HUDFPS>()->sFPS, "60");
    EXPECT_EQ(Scenes::FindAll<DebugScreen>(Search::All).size(), 1);
}

TEST_F(DebugToolsTest, TheConsoleCountsFiltersSearchesAndDraws) {
    Play("allow ice\nscene BufferScene");
    ExpectError("ice");
    const auto console = Raise<DebugScreen>(R"("DebugScreen": {})");
    Log::Info("The lantern is lit");
    Log::Write(LogKind::Error, "The ice cracked", "Tarn");
    Log::Warning("Snow is coming");
    // The counts are kept by kind of message: an information, an error and a warning give three
    // ones, and the two other kinds stay at zero.
    EXPECT_THAT(console->logTypesCount, testing::ElementsAre(1, 0, 1, 1, 0));
    // The search ignores case and looks beyond the message: "tARN" finds the second entry by the
    // "Tarn" logged with it, which "The ice cracked" does not contain.
    EXPECT_TRUE(console->logsList[1].CanDrawLogInfo("tARN"));
    EXPECT_FALSE(console->logsList[0].CanDrawLogInfo("tARN"));

    const int folded = Game().DrawFrame();
    Game().PressKey(Key::F2);
    EXPECT_GT(Game().DrawFrame(), folded);
    // The offset is measured from the screen point at (0, 0) and depends on the console's layout,
    // so it has to move along with the first line's button.
    const Vec2 firstLinesButton = PointAt(0, 0) + Vec2(25, -34);
    Game().Hold(firstLinesButton, 0.1f);
    Game().Frame();
    EXPECT_TRUE(console->logsList[0].isExpanded);
    Game().PressKey(Key::F1);
    EXPECT_EQ(Game().DrawFrame(), 0);
}

TEST_F(DebugToolsTest, CoinsStayWithinTheirRange) {
    Play("progress 1\nuntil LevelLoaded");
    // The balance carries over from case to case, so their order matters. It starts at 100: 50
    // makes 150, and a word adds nothing. The largest int then stops at the top instead of
    // overflowing, and the smallest would leave 2147483647 - 2147483648 = -1, which becomes 0.
    const std::pair<const char*, int> cases[] = {
        {"50", 150}, {"lots", 150}, {"2147483647", 2147483647}, {"-2147483648", 0}};
    for (const auto& [amount, coins] : cases) {
        Raise<MoneyDebug>(R"("MoneyDebug": {"qty": "Text"})", amount)->AddMoney();
        EXPECT_EQ(SaveManager::LoadLocalUser("Anonymous")->Coins(), coins) << amount;
    }
}

TEST_F(DebugToolsTest, UnlockingStopsShortOfTheLevelNamedAndWipingSparesOtherPeoplesFiles) {
    Play("progress 0\nuntil LevelLoaded");
    // The level named is itself left out: "3" unlocks up to level 2, with full stars.
    Raise<UnlockAllLevels>(R"("UnlockAllLevels": {"upTo": "Text"})", "3")->UnlockLevels();
    Play("wait 1");
    EXPECT_EQ(SaveManager::User().MaxLevel(), 2);
    EXPECT_EQ(SaveManager::User().GetStars(2), 3);

    // The diary lies in the game's own data folder, so wiping must pick out the player's files and
    // not empty the folder.
    const std::string diary = settings.dataFolder + "/diary.txt";
    ASSERT_TRUE(Files::Replace(diary, "Dear diary"));
    Raise<UnlockAllLevels>(R"("UnlockAllLevels": {})")->DeleteUser();
    EXPECT_EQ(SaveManager::User().MaxLevel(), 0);
    EXPECT_FALSE(Preferences::HasKey("LevelZeroCompleted"));
    EXPECT_TRUE(Files::Exists(diary));
}

TEST_F(DebugToolsTest, TheSegmentPickerWrapsAndStores) {
    // 16 is the last segment, so the next one is S0. Selecting only moves the choice; Change is
    // what stores it.
    Play("pref ActualSegment 16\nuntil LevelLoaded");
    const auto picker =
        Raise<ChangeSegments>(R"("ChangeSegments": {"ActualSegmentText": "Text", "SelectedSegmentText": "Text"})");
    picker->SelectNextSegment();
    picker->Change();
    EXPECT_EQ(Preferences::GetInt("ActualSegment"), static_cast<int>(Segment::S0));
}

TEST_F(DebugToolsTest, LevelCheatsScoreWinAndLose) {
    const std::string enter = "progress 1\nlevel 0 1\nuntil StartAnimationEnded";
    Play(enter);
    const auto cheat = Raise<DebugWinLose>(R"("DebugWinLose": {})");
    cheat->AddPoints();
    Play("expect score 10000");
    cheat->Win();
    Play("await dialogs LevelPopoverLandscape\nexpect won true");

    // Winning ended the first level, so the level is entered afresh and a new cheat raised in it.
    Play(enter);
    Raise<DebugWinLose>(R"("DebugWinLose": {})")->Lose();
    // Losing first offers a way on, and the loss is awaited only after that has been declined.
    Play("await buttons Decline\nclick Decline\nawait lost true");
}

TEST_F(DebugToolsTest, TheStormBreaksTilesAllOverTheBoard) {
    Play("progress 1\nlevel 0 1\nuntil StartAnimationEnded");
    const std::size_t tiles = Scenes::FindAll<MortalObject>().size();
    Raise<DebugWinLose>(R"("DebugWinLose": {"shockwave": "Elements/bomb"})")->Call("StartArmageddon");
    Play("wait 6");
    // Of 100 tiles, fewer than 25 may be left.
    EXPECT_LT(Scenes::FindAll<MortalObject>().size(), tiles / 4);
}

TEST_F(DebugToolsTest, SlidersStartAtThePresentValuesAndSetThem) {
    Play("progress 1\nlevel 0 1\nuntil StartAnimationEnded");
    // One node serves as both the gravity slider and its readout. The wider limits are needed
    // because a slider holds its value within them: gravity is negative, and a power of 20 needs
    // room above.
    const auto panel = Build(R"({"name": "Panel", "components": {"PhysicsTweaks": {
        "gravitySlider": "Gravity", "gravityValue": "Gravity", "cannonMaxPowerSlider": "Power"}}, "children": [
        {"name": "Gravity", "components": {"Slider": {"minValue": -50}, "Label": {}}},
        {"name": "Power", "components": {"Slider": {"maxValue": 50}}}]})");
    RunFrames();
    const Ref<Slider> gravity = panel->Find("Gravity")->Get<Slider>();
    // The panel has written the present gravity into the slider by now, not the other way round.
    EXPECT_EQ(gravity->Value(), Physics::Gravity().y);
    gravity->SetValue(-2.5f);
    panel->Find("Power")->Get<Slider>()->SetValue(20);
    EXPECT_EQ(Physics::Gravity(), Vec2(0, -2.5f));
    EXPECT_EQ(gravity->Get<Label>()->text, "-2.50");
    EXPECT_EQ(Cannon::FIREPOWER(), 20);
}

TEST_F(DebugToolsTest, TheWarpSlidersMapOntoTheirRanges) {
    // The tag is what lets Camera::Main find it, and it must exist before the panel starts, which
    // reads its field of view.
    Build(R"({"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}})");
    const auto panel = Build(R"({"name": "Panel", "components": {"WarpMaterialSliders": {
        "exponentSlider": "Rest", "distanceSlider": "Rest", "amountSlider": "Rest", "cameraAngleSlider": "Rest",
        "fieldOfViewSlider": "View", "minFOV": 40, "maxFOV": 120.5}}, "children": [
        {"name": "Rest", "components": {"Slider": {"value": 1}, "Label": {}}},
        {"name": "View", "components": {"Slider": {}, "Label": {}}}]})");
    RunFrames();
    // The JSON gives these sliders no limits, so their range has no width. The position must then
    // become 0, in place of the 1 it was built with, and not the result of a division by zero.
    EXPECT_EQ(panel->Find("Rest")->Get<Slider>()->Value(), 0) << "a range without width";
    // A quarter of the way from 40 to 120.5 is 40 + 0.25 * 80.5, about 60 degrees, the camera's
    // field of view at the start.
    EXPECT_NEAR(panel->Find("View")->Get<Slider>()->Value(), 0.25f, 0.01f);
    // A position of 3 lies beyond the slider's end and is held at the maximum; the label drops the
    // fraction.
    panel->Send("OnFOVValueChanged", 3.f);
    EXPECT_EQ(Camera::Main()->fieldOfView, 120.5f);
    EXPECT_EQ(panel->Find("View")->Get<Label>()->text, "120");
}

TEST_F(DebugToolsTest, TestScriptsListSpritesChangeSceneAndFireTrickShots) {
    const char* node = R"({"name": "Buttons", "components": {
        "TestFindObjects": {}, "TestSpecialShots": {}, "JumpToScene": {}}})";
    const int trick = static_cast<int>(SpecialShot::wallToWall);
    Play("progress 60\nawait scene Castle_Zone_Water\nwait 1");
    Ref<SceneObject> buttons = Build(node);
    RunFrames();
    buttons->Send("Search");
    buttons->Send("Test", trick);
    // The space after the name keeps longer names that begin alike from being counted.
    EXPECT_EQ(CountLogged("Board/peg_blue "), 1);
    EXPECT_EQ(CountLogged("Buttons: specialShotsManager is null."), 1);

    // The same buttons are built again inside a level, where trick shots are managed: the shot
    // that was only logged as an error on the map now earns a booster.
    Play("level 0 1\nuntil StartAnimationEnded\nwait 2");
    buttons = Build(node);
    RunFrames();
    buttons->Send("Test", trick);
    EXPECT_EQ(GameController::instance->earnedBoosters, 1);
    buttons->Send("Jump", std::string("Castle_Zone_Water"));
    Play("await scene Castle_Zone_Water");
}

TEST_F(DebugToolsTest, SharingWithoutARecorderLeavesTheSoundOnAndNoDanglingHandler) {
    Play("progress 1\nlevel 0 1");
    const auto button = Raise<ReplayKitShareButton>(R"("ReplayKitShareButton": {})");
    const auto other = Raise<ReplayKitShareButton>(R"("ReplayKitShareButton": {})");
    button->ShareVideo();
    EXPECT_FALSE(SoundManager::Instance()->musicOff || SoundManager::Instance()->soundFxOff);
    EXPECT_FALSE(other->Object()->IsActive());

    // Both buttons are gone before the event is sent. The flag is lowered first, so that a handler
    // left behind would show by raising it.
    DestroyNow(button->Object());
    DestroyNow(other->Object());
    GameController::instance->readyForRecording = false;
    GameController::instance->replayKitController->OnPreviewDismissedEvent.Emit();
    EXPECT_FALSE(GameController::instance->readyForRecording);
}

}  // namespace
}  // namespace glint
