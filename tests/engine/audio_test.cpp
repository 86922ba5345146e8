/*
 * Plays a short test tone and checks both the position that a source reports and the sound that
 * comes out. The position test runs without an output device; tests that judge the sound first
 * open a loopback, from which Listen takes rendered frames and measures loudness and pitch.
 */
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/data.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

class AudioTest : public EngineTest {
protected:
    struct Heard {
        float left = 0, right = 0;  ///< Root mean square.
        float hertz = 0;
    };

    /// Lets a change of settings settle, then listens for half a second.
    Heard Listen() {
        output.Listen(0.25f);
        const std::vector<StereoFrame> frames = output.Listen(0.5f);
        Heard heard;
        // Starts at 1 because each frame is compared with the one before it.
        for (size_t i = 1; i < frames.size(); ++i) {
            heard.left += frames[i].left * frames[i].left / frames.size();
            heard.right += frames[i].right * frames[i].right / frames.size();
            // Counts changes of sign. A wave has two of them per cycle and the recording lasts
            // half a second, so the count is already the frequency: 440 for a tone of 440 Hz.
            heard.hertz += (frames[i].left < 0) != (frames[i - 1].left < 0);
        }
        return {std::sqrt(heard.left), std::sqrt(heard.right), heard.hertz};
    }

    /// The tone lasts a second at an amplitude of 0.2.
    static constexpr float TONE_LEVEL = 0.1414f;
    Asset<AudioClip> tone = Resources::Load<AudioClip>("Test/tone_440");
    Ref<AudioSource> source =
        Build(R"({"name": "Horn", "components": {"AudioSource": {"clip": "Test/tone_440"}}})")->Get<AudioSource>();
    AudioOutput& output = World::Service<AudioOutput>();
};

TEST_F(AudioTest, PositionFollowsRealTimeWithoutADevice) {
    // If the source followed game time, 0.3 seconds would move it by just 0.003.
    Time::SetScale(0.01f);
    source->Play();
    RunFor(0.3f);
    source->Pause();
    RunFor(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Position(), 0.3f, 0.04f);

    // At double pitch, 0.2 seconds add 0.4 to the position. Another 0.3 seconds would add 0.6 and
    // so run past the end of the tone.
    source->SetPitch(2);
    source->Resume();
    RunFor(0.2f);
    EXPECT_NEAR(source->Position(), 0.7f, 0.08f);
    RunFor(0.3f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying()) << "looping does not revive what has ended";
    source->Play();
    // The pitch is still 2, so 1.2 seconds play 2.4 seconds of sound: two full rounds and 0.4 of
    // the third.
    RunFor(1.2f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Position(), 0.4f, 0.08f);
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, PanPitchAndLoopingAreHeard) {
    ASSERT_TRUE(output.OpenLoopback());
    source->SetLoop(true);
    source->Play();
    const Heard plain = Listen();
    EXPECT_NEAR(plain.left, TONE_LEVEL, 0.01f);
    EXPECT_NEAR(plain.right, TONE_LEVEL, 0.01f);
    EXPECT_NEAR(plain.hertz, 440, 4);

    source->SetPan(-0.5f);
    source->SetPitch(1.5f);
    const Heard changed = Listen();
    // At a pan of -0.5 the power is shared as 1.5 to 0.5, which makes the amplitudes differ by the
    // root of 3.
    EXPECT_NEAR(changed.left / changed.right, std::sqrt(3.f), 0.05f);
    EXPECT_NEAR(changed.hertz, 660, 6);

    source->Pause();
    EXPECT_LT(Listen().left, 1e-4f);
    source->Resume();
    EXPECT_NEAR(Listen().left, changed.left, 0.01f);
    source->Stop();
    EXPECT_LT(Listen().left, 1e-4f);
}

TEST_F(AudioTest, OneShotsOverlapMayBeLouderThanOneAndEnd) {
    ASSERT_TRUE(output.OpenLoopback());
    source->PlayOneShot(tone, 2.1f);
    source->PlayOneShot(tone, 1);
    // Both shots start together and in phase, so their volumes add up to 3.1. The peak of about
    // 0.62 still fits below full scale.
    EXPECT_NEAR(Listen().left, 3.1f * TONE_LEVEL, 0.03f);
    // With the 0.75 seconds taken by Listen this makes 0.85. The quarter second that the next
    // Listen skips then carries it past the end of the tone.
    output.Listen(0.1f);
    EXPECT_LT(Listen().left, 1e-4f);
}

TEST_F(AudioTest, ADamagedFileIsADataError) {
    WriteAsset("sounds/bad.ogg", tone->Ogg().substr(0, 100));
    EXPECT_THROW(Resources::Load<AudioClip>("bad"), DataError);
}

}  // namespace
}  // namespace glint
