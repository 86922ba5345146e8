/*
 * Checks how a measured frame rate sets the quality level, and what a scene keeps at a given
 * level. Measure plays frames of a fixed length and ends the measurement by changing the scene;
 * the tests restart the engine before they read the resulting level.
 */
#include "core/config/app_config.h"
#include "core/quality/quality_benchmark.h"
#include "engine/host/preferences.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using enum QualityLevel;

class QualityTest : public EngineTest {
protected:
    void Measure(double framerate) {
        QualityBenchmark::Instance()->StartBenchmark("Map");
        // Whatever the rate, this makes three simulated seconds: 75 frames of 0.04 seconds at 25
        // frames per second.
        for (int frame = 0; frame < 3 * framerate; ++frame) runtime->Frame(1 / framerate);
        Scenes::Load("BufferScene");
        RunFrames(3);
    }
};

TEST_F(QualityTest, TheFrameRateMovesTheLevel) {
    const struct {
        QualityLevel before;
        double framerate;
        QualityLevel after;
    } cases[] = {{LOW, 30, HIGH},    {LOW, 25, MEDIUM}, {LOW, 12, LOW},      {HIGH, 26, HIGH},
                 {HIGH, 21, MEDIUM}, {HIGH, 15, LOW},   {LOWEST, 60, LOWEST}};
    for (const auto& [before, framerate, after] : cases) {
        Restart();
        // The count of measurements is kept in the preferences. Without clearing it, the seventh
        // case would come after the sixth and last measurement and change nothing.
        Preferences::DeleteAll();
        AppConfig::Instance()->SetQualityLevel(before);
        Measure(framerate);
        Restart();
        EXPECT_EQ(AppConfig::Instance()->Quality, after) << framerate;
    }
}

TEST_F(QualityTest, TheSixthMeasurementIsTheLast) {
    Preferences::SetInt("QualityBenchmarkCount", 5);
    AppConfig::Instance();
    Measure(25);
    // The measurement at 25 was the sixth and gave MEDIUM, so neither this one nor the one after
    // the restart may raise the level or the count.
    Measure(60);
    Restart();
    AppConfig::Instance();
    Measure(60);
    EXPECT_EQ(AppConfig::Instance()->Quality, MEDIUM);
    EXPECT_EQ(Preferences::GetInt("QualityBenchmarkCount"), 6);
}

TEST_F(QualityTest, ASceneCarriesOnlyWhatItsLevelAffords) {
    for (const std::string name : {"Mist", "Aurora"}) WriteAsset("templates/OnDemand/Game/" + name + ".json", "{}");
    AppConfig::Instance()->SetQualityLevel(MEDIUM);
    ExpectError("OnDemand/Game/Missing");
    const auto scene = Build(R"({"name": "Scene", "children": [{"name": "Snow"}, {"name": "Sparkle"}], "components": {
        "GameOptimization": {
            "resources": [{"name": "Missing", "quality": "LOW"}, {"name": "Mist", "parent": ".", "quality": "MEDIUM"},
                          {"name": "Aurora", "parent": "."}],
            "deactivateObjects": [{}, {"obj": "Snow", "minQuality": "MEDIUM"}, {"obj": "Sparkle"}]}}})");
    RunFrames(2);
    // An entry that names no quality needs more than MEDIUM, so Aurora is not loaded and Sparkle
    // is switched off. The empty entry is passed over, and the component removes itself when done.
    EXPECT_TRUE(scene->Find("Mist"));
    EXPECT_FALSE(scene->Find("Aurora"));
    EXPECT_TRUE(scene->Find("Snow")->IsActive());
    EXPECT_FALSE(scene->Find("Sparkle")->IsActive());
    EXPECT_TRUE(scene->Components().empty());
}

}  // namespace
}  // namespace glint
