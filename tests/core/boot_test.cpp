/*
 * Plays the start of the game from scene 0 to the first scene the player can use, and checks what
 * was loaded, chosen, logged or shown on the way. Boot() restarts the engine and runs frames until
 * another scene is active; the tests of a start that cannot finish load scene 0 themselves,
 * because that moment does not come. The data folder links one start to the next: it holds the
 * save, the preferences and the cached documents, so the tests fill, damage or delete files there
 * between restarts. After a restart the state is read again through the singletons.
 */
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/boot/facebook_initializer.h"
#include "core/config/app_config.h"
#include "core/config/build_version.h"
#include "core/crypto/encrypter.h"
#include "core/helpers/string_stream_format.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/scene/enum_names.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "map/cover/cover_camera_animation.h"
#include "map/map_controller.h"
#include "tests/support/engine_test.h"
#include "ui/dialogs/alerts_loading_popover.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

using namespace std::string_literals;

class BootTest : public EngineTest {
protected:
    /// Starts the game with empty first scenes, and returns what the loading bar showed, frame by frame.
    std::vector<float> Boot() {
        Restart();
        // Both scenes that a start may choose get a document, so the same helper serves a start
        // into level zero and a start into the map.
        for (const auto& scene : {"Castle_Zone_Water"s, "GameLandscape"s})
            WriteAsset("scenes/" + scene + ".json", R"({"objects": []})");
        Scenes::Load(0);
        std::vector<float> bar;
        // The slider is sampled before the scene index is tested, and a frame without a slider
        // adds nothing, so the list can be shorter than the number of frames played.
        EXPECT_TRUE(RunUntil([&] {
            if (const auto slider = Scenes::FindFirst<Slider>()) bar.push_back(slider->NormalizedValue());
            return Scenes::ActiveIndex() > 0;
        }));
        RunFor(1);
        return bar;
    }
};

// With nothing stored, level zero is chosen and its scene is GameLandscape. The tests below reach
// Castle_Zone_Water, the map, by adding one piece of stored progress each.
TEST_F(BootTest, AFirstStartWritesTheSaveAndChoosesLevelZero) {
    const std::vector<float> bar = Boot();
    ASSERT_FALSE(bar.empty());
    // Equal neighbours count as sorted, so the bar may stand still but must not move back.
    // Sampling ends with the scene change, which is why only half of the bar is required below.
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
    // LastSave counts milliseconds, so the division drops the part of a second that passed before
    // the save was written.
    EXPECT_EQ(savedAt / 1000, 63'903'211'200);
    // The comparison is byte for byte, so member order and even the space after "ProgressPrefs":
    // matter. The s suffix is needed because the text begins with a zero byte: as a plain C string
    // it would end there and lose the header. LastSave is inserted from the value read above, as
    // its milliseconds are not fixed by the test.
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
    // These are read before the second start, so that the checks at the end compare against what
    // the first start stored.
    const int firstStart = Preferences::GetInt("lifetime"), segment = Preferences::GetInt("ActualSegment");
    SaveManager::User().SetScore(1, 4321);
    SaveManager::Instance()->SaveUser();
    // The argument true switches the effects off, as the check of soundFxOff below shows.
    SoundManager::Instance()->TurnOnOffSoundFx(true);

    // The calendar and the seed both change, so a start that took a new time for "lifetime" or
    // drew a new segment could not match the first by mere repetition. Equal values then mean that
    // the stored ones were read back.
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

// The preference alone decides here: no score is saved beforehand. In contrast to a start into
// level zero, firstRun stays true.
TEST_F(BootTest, FinishingLevelZeroIsEnoughForTheMap) {
    Preferences::SetInt("LevelZeroCompleted", 1);
    Boot();
    EXPECT_EQ(Scenes::ActiveName(), "Castle_Zone_Water");
    EXPECT_TRUE(CoverCameraAnimation::firstRun());
}

TEST_F(BootTest, ASaveThatSaysLevelZeroIsWonIsEnoughForTheMap) {
    // As a kill between the save and the preferences of the first win leaves them.
    Restart();
    // Each record is an index and a value, closed by a semicolon: here -131071, the index of level
    // zero, with a score of 900 and one star. Members left out of the document must not make the
    // save unreadable.
    ASSERT_TRUE(Files::Replace(settings.dataFolder + "/UserData_Anonymous.dat",
                               StringStreamFormat::Encode(R"({"Progress":"-131071,900;","Stars":"-131071,1;"})")));
    Boot();
    EXPECT_EQ(Scenes::ActiveName(), "Castle_Zone_Water");
    // The start takes the win from the save alone and does not write the missing preference
    // afterwards.
    EXPECT_FALSE(Preferences::HasKey("LevelZeroCompleted"));
}

/// Each row makes files of the data folder 64 GiB long (sparse: they take no room), and says what the start must keep.
/// Every file that the game keeps or picks up is refused unread, as a damaged one is, and the start goes on.
TEST_F(BootTest, AStoredFileOfAnySizeIsTakenAsDamagedAndTheStartGoesOn) {
    const std::string save = "UserData_Anonymous.dat", copy = save + ".bak", prefs = "prefs.json";
    // The segment is part of the name and is read here, before the loop. The row of cached
    // documents only hits the files that the game looks for if the later starts choose this same
    // segment.
    const auto cache = [](const char* document) {
        return fmt::format("{}Updated_{}.dat_{}", document, BuildVersion::Version,
                           EnumName(AppConfig::Instance()->SegmentChosen));
    };
    const std::string translations = fmt::format("TranslationsUpdated_{}.csv", BuildVersion::Version);
    struct Row {
        std::vector<std::string> huge;
        bool keepsScore, keepsPreferences;
        /// The notice that the player is given, if any.
        const char* told;
    };
    // A file and its .bak copy cover for each other, so something is lost only when both are
    // damaged. Losing both saves costs the score but not the sound setting, and losing both
    // preference files does the reverse. Damaged caches cost nothing and give no notice.
    const Row rows[] = {
        {{save}, true, true, nullptr},
        {{copy}, true, true, nullptr},
        {{save, copy}, false, true, "save_unreadable"},
        {{prefs}, true, true, nullptr},
        {{prefs, prefs + ".bak"}, true, false, "prefs_unreadable"},
        {{cache("Config"), cache("LevelsData"), translations}, true, true, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.huge.front());
        Restart();
        // Clears what the previous row left. An old .damaged file would otherwise satisfy the
        // check at the end of the loop without the game having set anything aside.
        for (const std::string& path : Files::List(settings.dataFolder)) Files::Delete(path);
        Boot();
        SaveManager::User().SetScore(1, 4321);
        SaveManager::Instance()->SaveUser();
        SoundManager::Instance()->TurnOnOffSoundFx(true);
        RunFrames();
        for (const std::string& name : row.huge) {
            const std::string path = settings.dataFolder + "/" + name;
            // resize_file needs an existing file, and the cached documents may not exist yet, so a
            // small one is put in place first.
            ASSERT_TRUE(Files::Replace(path, "{}"));
            // The shift must be done in a 64-bit type: 64 << 30 is 2 to the power of 36, which
            // does not fit in a 32-bit int.
            std::filesystem::resize_file(path, std::uintmax_t{64} << 30);
        }

        Boot();
        // A lost score also means that no progress is known, so the start goes to level zero
        // again, as on a first start.
        EXPECT_EQ(Scenes::ActiveName(), row.keepsScore ? "Castle_Zone_Water" : "GameLandscape");
        EXPECT_EQ(Level::Instance()->GetLevel(1, 0)->maxScore, row.keepsScore ? 4321 : 0);
        EXPECT_EQ(SoundManager::Instance()->soundFxOff, row.keepsPreferences);
        EXPECT_TRUE(AppConfig::Instance()->ConfigLoaded);
        EXPECT_EQ(Localization::Instance()->Get("level"), "Level");
        const std::vector<SaveNotice> notices = SaveManager::Instance()->TakeNotices();
        ASSERT_EQ(notices.size(), row.told ? 1u : 0u);
        if (row.told) {
            EXPECT_EQ(notices[0].key, row.told);
        }

        // The next save sets aside what is left; nothing is deleted.
        SaveManager::Instance()->SaveUser();
        RunFrames();
        for (const std::string& name : row.huge) {
            // The three cached documents have "Updated_" in their names. They get no .damaged
            // twin, while saves and preferences do.
            const bool cached = name.find("Updated_") != std::string::npos;
            EXPECT_EQ(Files::Exists(settings.dataFolder + "/" + name + ".damaged"), !cached) << name;
        }
    }
}

TEST_F(BootTest, AStepThatFailsIsLoggedAndThePlayerIsToldBeforeTheGameEnds) {
    // A catalogue without level zero, as a cached update could bring it, for a first start.
    Boot();
    // The only entry has number 0 and branch 0, yet this does not make it level zero: the start
    // must still report that there is none.
    const std::string catalogue =
        R"({"001_lantern": {"number": 0, "branch": 0, "type": 0, "balls": 5, "scores": [1, 2, 3], "extra": null}})";
    ASSERT_TRUE(Files::Replace(settings.dataFolder + "/" +
                                   fmt::format("LevelsDataUpdated_{}.dat_{}", BuildVersion::Version,
                                               EnumName(AppConfig::Instance()->SegmentChosen)),
                               StringStreamFormat::Encode(catalogue)));
    // The hash is taken from the plain catalogue, not from the encoded text in the file. It has to
    // match for the cached catalogue to be used in place of the shipped one.
    Preferences::SetString("levelsHash", Encrypter::CalculateMD5Hash(catalogue));
    Preferences::DeleteKey("LevelZeroCompleted");
    RunFrames();
    // The .bak copy has to go as well, since the start can fall back on it and would then not be a
    // first start.
    Files::Delete(settings.dataFolder + "/UserData_Anonymous.dat");
    Files::Delete(settings.dataFolder + "/UserData_Anonymous.dat.bak");
    ExpectError("The start could not choose the first scene: the level catalogue has no level zero");

    // Boot() cannot be used here, because it waits for a scene index above 0 and this start stays
    // at 0.
    Restart();
    Scenes::Load(0);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::FindFirst<AlertsLoadingPopover>()); }, 5));
    const Ref<AlertsLoadingPopover> alert = Scenes::FindFirst<AlertsLoadingPopover>();
    RunFor(1);
    EXPECT_TRUE(alert->IsShowed);
    EXPECT_EQ(alert->infoText->text, Localization::Instance()->Get("error_alert"));
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
    EXPECT_FALSE(Application::WantsToQuit());
    // One tappable button means that nothing behind the alert can be pressed while it is shown.
    const std::vector<TappableButton> buttons = TappableButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].button->Object(), alert->okButton);
    // Press and release are fed in separate frames at the same pixel, so the button sees a
    // complete tap. Only this tap may end the game: WantsToQuit was still false before it.
    InputFeed::Press(buttons[0].pixel);
    RunFrames();
    InputFeed::Release(buttons[0].pixel);
    RunFrames();
    EXPECT_TRUE(Application::WantsToQuit());
}

/// The scenes are never downloaded, so a first scene that is missing at the start, or cannot be built, never comes:
/// the start gives up on it, says why and ends instead of leaving the player on the loading screen.
TEST_F(BootTest, AFirstSceneThatIsMissingOrBrokenIsToldInsteadOfWaitedForEverAfter) {
    // The intact project is kept as text, because the first case overwrites the file and the
    // second has to put it back.
    const std::string project = Assets::Read("Project.json").value();
    const std::function<void()> breakings[] = {
        [&] {
            nlohmann::json missing = nlohmann::json::parse(project);
            // The name is swapped at the index from which a first start takes its scene, so the
            // project lists a scene that has no document.
            missing["scenes"][FacebookInitializer::GAME_SCENE_LOAD_ORDER] = "Missing_Level";
            WriteAsset("Project.json", missing.dump());
            ExpectError("The start cannot go on without the scene Missing_Level");
        },
        [&] {
            // Without this, Missing_Level would still be the first scene and the broken document
            // would not be reached. The cases therefore depend on their order.
            WriteAsset("Project.json", project);
            // The scene is listed and present, but its JSON is cut off. This gives two errors, one
            // from loading the scene and one from the start that gave up on it.
            WriteAsset("scenes/GameLandscape.json", R"({"objects": [)");
            ExpectError("Cannot load the scene \"GameLandscape\"");
            ExpectError("The start could not open the first scene GameLandscape");
        },
    };
    for (const auto& breakScene : breakings) {
        breakScene();
        // The files are changed before the restart, so that the new start meets them from its
        // first frame.
        Restart();
        Scenes::Load(0);
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::FindFirst<AlertsLoadingPopover>()); }, 30));
        RunFor(1);
        const Ref<AlertsLoadingPopover> alert = Scenes::FindFirst<AlertsLoadingPopover>();
        EXPECT_TRUE(alert->IsShowed);
        EXPECT_EQ(alert->infoText->text, Localization::Instance()->Get("error_alert"));
        EXPECT_EQ(Scenes::ActiveName(), "Boot");
    }
}

}  // namespace
}  // namespace glint
