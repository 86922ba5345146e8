#include <gmock/gmock.h>

#include "core/config/app_config.h"
#include "core/player/save_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/widgets/label.h"
#include "platform/console/debug_screen.h"
#include "platform/console/hud_fps.h"
#include "platform/debug/cheats.h"
#include "platform/recording/replay_kit.h"
#include "platform/recording/replay_kit_buttons.h"

#include "play/controller/game_controller.h"
#include "play/scoring/score_manager.h"
#include "tests/support/game_test.h"

namespace glint {
namespace {

class DebugToolsTest : public GameTest {
protected:
    /// A tool with one label, "Text", for its input or output.
    template <class Tool>
    Ref<Tool> Raise(std::string_view components, std::string_view text = "") {
        DebugElement::debugEnabled() = true;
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
    EXPECT_THAT(console->logTypesCount, testing::ElementsAre(1, 0, 1, 1, 0));
    EXPECT_TRUE(console->logsList[1].CanDrawLogInfo("tARN"));
    EXPECT_FALSE(console->logsList[0].CanDrawLogInfo("tARN"));

    const int folded = Game().DrawFrame();
    Game().PressKey(Key::F2);
    EXPECT_GT(Game().DrawFrame(), folded);
    Game().PressKey(Key::F1);
    EXPECT_EQ(Game().DrawFrame(), 0);
}

TEST_F(DebugToolsTest, CoinsStayWithinTheirRange) {
    Play("progress 1\nuntil LevelLoaded");
    const std::pair<const char*, int> cases[] = {
        {"50", 150}, {"lots", 150}, {"2147483647", 2147483647}, {"-2147483648", 0}};
    for (const auto& [amount, coins] : cases) {
        Raise<MoneyDebug>(R"("MoneyDebug": {"qty": "Text"})", amount)->AddMoney();
        EXPECT_EQ(SaveManager::LoadLocalUser("Anonymous")->Coins(), coins) << amount;
    }
}

TEST_F(DebugToolsTest, UnlockingStopsShortOfTheLevelNamedAndWipingSparesOtherPeoplesFiles) {
    Play("progress 0\nuntil LevelLoaded");
    Raise<UnlockAllLevels>(R"("UnlockAllLevels": {"upTo": "Text"})", "3")->UnlockLevels();
    Play("wait 1");
    EXPECT_EQ(SaveManager::User().MaxLevel(), 2);
    EXPECT_EQ(SaveManager::User().GetStars(2), 3);

    const std::string diary = settings.dataFolder + "/diary.txt";
    ASSERT_TRUE(Files::Replace(diary, "Dear diary"));
    Raise<UnlockAllLevels>(R"("UnlockAllLevels": {})")->DeleteUser();
    EXPECT_EQ(SaveManager::User().MaxLevel(), 0);
    EXPECT_FALSE(Preferences::HasKey("LevelZeroCompleted"));
    EXPECT_TRUE(Files::Exists(diary));
}

TEST_F(DebugToolsTest, TheSegmentPickerWrapsAndStores) {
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

    Play(enter);
    Raise<DebugWinLose>(R"("DebugWinLose": {})")->Lose();
    Play("await buttons Decline\nclick Decline\nawait lost true");
}

TEST_F(DebugToolsTest, SharingWithoutARecorderLeavesTheSoundOnAndNoDanglingHandler) {
    Play("progress 1\nlevel 0 1");
    const auto button = Raise<ReplayKitShareButton>(R"("ReplayKitShareButton": {})");
    const auto other = Raise<ReplayKitShareButton>(R"("ReplayKitShareButton": {})");
    button->ShareVideo();
    EXPECT_FALSE(SoundManager::Instance()->musicOff || SoundManager::Instance()->soundFxOff);
    EXPECT_FALSE(other->Object()->IsActive());

    DestroyNow(button->Object());
    DestroyNow(other->Object());
    GameController::instance->readyForRecording = false;
    GameController::instance->replayKitController->OnPreviewDismissedEvent.Emit();
    EXPECT_FALSE(GameController::instance->readyForRecording);
}

}  // namespace
}  // namespace glint
