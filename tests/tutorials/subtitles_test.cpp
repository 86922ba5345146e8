/*
 * Starts the Intro subtitle set inside a running level and watches which line is newest, where it
 * sits and how visible the panel is. The panel's alpha depends on the sound state: 0 while the
 * voice can be heard, 1 when it can't. Tests therefore change the sound manager or the audio
 * output and then let time pass before reading the alpha.
 */
#include <functional>

#include "core/localization/localization.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/widget.h"
#include "tests/support/game_test.h"
#include "tutorials/subtitles/subtitle_element.h"
#include "tutorials/subtitles/subtitles_controller.h"

namespace glint {
namespace {

class SubtitlesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // After the board's entry, whose goal reminder ends any subtitles that are still showing.
        Play("progress 2\nawait buttons Play\nlevel 0 1\nuntil LevelLoaded\nwait 5");
        subtitles = SubtitlesController::instance;
    }

    // An empty string means that no line is current, so callers can compare keys without a null
    // check.
    std::string Newest() const { return subtitles->CurrentElement() ? subtitles->CurrentElement()->key : ""; }
    int Shown() const { return subtitles->container->Object()->ChildCount(); }

    Ref<SubtitlesController> subtitles;
};

TEST_F(SubtitlesTest, LinesFollowTheVoicesFromOnePlaceAndThenClearAway) {
    subtitles->PlaySubtitles("Intro");
    Play("wait 2.5");  // The first line waits 3.2 s of game time, which runs at 1.15 in a level.
    EXPECT_EQ(Newest(), "");
    // The 2.5 s so far are 2.875 s of game time, short of 3.2. After this wait it is 6.325 s, and
    // the first line is up.
    Play("wait 3");
    const float place = subtitles->CurrentElement()->Offset();
    for (const char* key : {"sub_intro_1", "sub_intro_2", "sub_intro_3", "sub_intro_4"}) {
        ASSERT_EQ(Newest(), key);
        EXPECT_NEAR(subtitles->CurrentElement()->Offset(), place, 0.01f) << key;
        Play("wait 3");
    }
    Play("wait 5");
    EXPECT_EQ(Shown(), 0);
}

TEST_F(SubtitlesTest, EnglishShowsWheneverNoVoiceCanBeHeard) {
    World::Service<AudioOutput>().OpenLoopback();
    subtitles->PlaySubtitles("Intro");
    Play("wait 5");
    EXPECT_EQ(subtitles->canvasGroup->alpha, 0);
    const Ref<SoundManager> sound = SoundManager::Instance();
    // Each entry silences on true and undoes it on false, so every case starts again from a voice
    // that is heard.
    const std::pair<const char*, std::function<void(bool)>> silencers[] = {
        {"effects off", [&](bool on) { sound->soundFxOff = on; }},
        {"voice muted", [&](bool on) { sound->audioVO->SetVolume(on ? 0 : 1); }},
        {"voice disabled", [&](bool on) { sound->audioVO->SetEnabled(!on); }},
        {"no sound device",
         [](bool on) {
             AudioOutput& output = World::Service<AudioOutput>();
             if (on) {
                 output = {};
             } else {
                 output.OpenLoopback();
             }
         }},
    };
    for (const auto& [silencer, silence] : silencers) {
        subtitles->PlaySubtitles("Intro");  // keeps the panel up through every case
        silence(true);
        Play("wait 2");
        EXPECT_EQ(subtitles->canvasGroup->alpha, 1) << silencer;
        silence(false);
        Play("wait 2");
        EXPECT_EQ(subtitles->canvasGroup->alpha, 0) << silencer;
    }
    sound->soundFxOff = true;
    Play("wait 2");
    // The panel is fully visible here. It must be gone within 0.1 s, less time than a fade-in
    // takes.
    subtitles->StopIntroSubtitles();
    Play("wait 0.1");
    EXPECT_EQ(subtitles->canvasGroup->alpha, 0);
    // The lines then go down with their scene.
    Play("level 0 1");
}

TEST_F(SubtitlesTest, TheyFadeInAsFastAtTheIdleFrameRateAsAtAnyOther) {
    World::Service<AudioOutput>().OpenLoopback();
    subtitles->PlaySubtitles("Intro");
    Play("wait 3");
    ASSERT_EQ(subtitles->canvasGroup->alpha, 0) << "the voice is heard";
    ASSERT_EQ(Time::TargetFrameRate(), 30);
    SoundManager::Instance()->audioVO->SetVolume(0);
    // Ends up as the time of the last frame that still had alpha 0, which is where the fade
    // begins. The limit of 200 frames stops the loop if the fade never finishes, and the assertion
    // after it then fails.
    double hidden = 0;
    for (int frame = 0; frame < 200 && subtitles->canvasGroup->alpha < 1; ++frame) {
        if (subtitles->canvasGroup->alpha == 0) hidden = Time::PreciseNow();
        Game().Frame();
    }
    ASSERT_EQ(subtitles->canvasGroup->alpha, 1);
    // The fade takes its 0.4 s of game time, and ends on the frame that passes it.
    EXPECT_LE(Time::PreciseNow() - hidden, 0.4 + Time::Scale() / 30.0 + 1e-6);
}

TEST_F(SubtitlesTest, AnEarlyStopShowsNothingAndAnUnknownSetSaysSo) {
    subtitles->PlaySubtitles("Intro");
    // Stops before the first line is due. The 4 s that follow run past its time, so an empty
    // container proves that the waiting line was dropped too.
    subtitles->StopSubtitles(0);
    Play("wait 4");
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(subtitles->LoadSubtitlesFromFile("Subtitles", "Nobody").at(0).key, " SUBTITLES NOT FOUND");
}

}  // namespace
}  // namespace glint
