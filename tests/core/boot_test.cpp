#include "core/helpers/string_stream_format.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/host/preferences.h"
#include "engine/widgets/slider.h"
#include "map/cover/cover_camera_animation.h"
#include "map/map_controller.h"
#include "tests/support/engine_test.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

using namespace std::string_literals;

class BootTest : public EngineTest {
protected:
    /// Starts the game with empty first scenes, and returns what the loading bar showed, frame by frame.
    std::vector<float> Boot() {
        Restart();
        for (const auto& scene : {"Castle_Zone_Water"s, "GameLandscape"s})
            WriteAsset("scenes/" + scene + ".json", R"({"objects": []})");
        Scenes::Load(0);
        std::vector<float> bar;
        EXPECT_TRUE(RunUntil([&] {
            if (const auto slider = Scenes::FindFirst<Slider>()) bar.push_back(slider->NormalizedValue());
            return Scenes::ActiveIndex() > 0;
        }));
        RunFor(1);
        return bar;
    }
};

TEST_F(BootTest, AFirstStartWritesTheSaveAndChoosesLevelZero) {
    const std::vector<float> bar = Boot();
    ASSERT_FALSE(bar.empty());
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_GE(bar.back(), 0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "GameLandscape");
    EXPECT_EQ(Overlay::Instance()->loadedLevel, "GameLandscape");
    EXPECT_EQ(Level::Instance()->SelectedLevel().codifiedIndex, -131071);
    EXPECT_TRUE(MapController::comingFromLevelZero());
    EXPECT_FALSE(CoverCameraAnimation::firstRun());
    EXPECT_TRUE(SoundManager::Instance()->GameSounds);

    // The simulated calendar starts 63,903,211,200 s after the year 1 began.
    const std::int64_t savedAt = SaveManager::User().LastSave;
    EXPECT_EQ(savedAt / 1000, 63'903'211'200);
    EXPECT_EQ(
        Files::Read(settings.dataFolder + "/UserData_Anonymous.dat"),
        "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00\xB7\x03"s +
            R"({"FBUserID":"Anonymous","Name":"Player","Score":0,"UserPrefs":{},"PendingTransactions":[],"Coins":100,)"
            R"("Lives":5,"Keys":0,"WaitTime":"0","FlurriksPowerUps":3,"SuperAimPowerUps":3,"UndoPowerUps":3,)"
            R"("BoostersPackPowerUps":3,"SunBlastPowerUps":3,"FireballPowerUps":3,"GrowingBallPreLevelPowerUps":1,)"
            R"("DoubleBallPreLevelPowerUps":1,"FireballPreLevelPowerUps":1,"WheelTime":1,"Progress":"",)"
            R"("ProgressPrefs": {},"Stars":"","LastSave":)" +
            std::to_string(savedAt) + "}\x0B");
}

TEST_F(BootTest, ASecondStartReadsEverythingBackAndChoosesTheMap) {
    Boot();
    const int firstStart = Preferences::GetInt("lifetime"), segment = Preferences::GetInt("ActualSegment");
    SaveManager::User().SetScore(1, 4321);
    SaveManager::Instance()->SaveUser();
    SoundManager::Instance()->TurnOnOffSoundFx(true);

    Calendar::Advance(500);
    settings.seed += 1;
    Boot();
    EXPECT_EQ(Scenes::ActiveName(), "Castle_Zone_Water");
    EXPECT_EQ(Level::Instance()->GetLevel(1, 0)->maxScore, 4321);
    EXPECT_TRUE(SoundManager::Instance()->soundFxOff);
    EXPECT_EQ(Preferences::GetInt("boots"), 2);
    EXPECT_EQ(Preferences::GetInt("lifetime"), firstStart);
    EXPECT_EQ(Preferences::GetInt("ActualSegment"), segment);
}

TEST_F(BootTest, FinishingLevelZeroIsEnoughForTheMap) {
    Preferences::SetInt("LevelZeroCompleted", 1);
    Boot();
    EXPECT_EQ(Scenes::ActiveName(), "Castle_Zone_Water");
    EXPECT_TRUE(CoverCameraAnimation::firstRun());
}

TEST_F(BootTest, ASaveThatSaysLevelZeroIsWonIsEnoughForTheMap) {
    // As a kill between the save and the preferences of the first win leaves them.
    Restart();
    ASSERT_TRUE(Files::Replace(settings.dataFolder + "/UserData_Anonymous.dat",
                               StringStreamFormat::Encode(R"({"Progress":"-131071,900;","Stars":"-131071,1;"})")));
    Boot();
    EXPECT_EQ(Scenes::ActiveName(), "Castle_Zone_Water");
    EXPECT_FALSE(Preferences::HasKey("LevelZeroCompleted"));
}

}  // namespace
}  // namespace glint
