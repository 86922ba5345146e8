/*
 * Tests the game's sound by ear: the game runs frame by frame against a loopback output, and the
 * recorded samples are measured for loudness and pitch. Listen() records, Loudness() and Note()
 * turn a recording into a number, and the tests compare such numbers or look at the sound
 * manager's sources. Each Listen() also moves the game on by the time it records, so the order and
 * length of the calls are part of what is tested.
 */
#include <complex>

#include "core/events.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/host/preferences.h"
#include "engine/scene/resources.h"
#include "tests/support/services_test.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

class SoundTest : public ServicesTest {
protected:
    using Sound = std::vector<StereoFrame>;

    SoundTest() { EXPECT_TRUE(output.OpenLoopback()); }

    /// Plays the game and listens, in step.
    Sound Listen(float seconds) {
        constexpr float FRAME = 0.02f;
        Sound sound;
        // Rounding keeps a quotient just below a whole number from costing a frame: 0.08 s must
        // give 4 frames.
        for (int frames = RoundToInt(seconds / FRAME); frames > 0; --frames) {
            runtime->Frame(FRAME);
            std::ranges::copy(output.Listen(FRAME), std::back_inserter(sound));
        }
        return sound;
    }

    // Root mean square of one side. An empty sound gives 0 / 0, which is not a number, rather than
    // silence.
    static float Loudness(const Sound& sound, float StereoFrame::*side = &StereoFrame::left) {
        float energy = 0;
        for (const StereoFrame& frame : sound) energy += frame.*side * frame.*side;
        return std::sqrt(energy / static_cast<float>(sound.size()));
    }

    /// The strongest semitone, counted from the A at 110 Hz.
    static int Note(const Sound& sound) {
        std::array<double, 66> strengths{};
        for (std::size_t note = 0; note < strengths.size(); ++note) {
            // The phase step per sample at this note. Turning the sum before each sample is added
            // lines up whatever the left side holds at this frequency, so the sum grows largest at
            // the matching pitch. Index 24 lies two octaves up: 110 × 2^(24 / 12) = 440 Hz.
            const auto turn = std::polar(1.0, 2 * PI * 110 * std::exp2(note / 12.0) / AudioOutput::LOOPBACK_RATE);
            std::complex<double> sum;
            for (const StereoFrame& frame : sound) sum = sum * turn + double{frame.left};
            strengths[note] = std::abs(sum);
        }
        return static_cast<int>(std::ranges::max_element(strengths) - strengths.begin());
    }

    // Takes 0.5 s of game time in all, which the bounce test counts on. Stopping the source first
    // keeps the last bounce out of the 0.08 s that are judged.
    int HearBounce() {
        hub->audioFX->Stop();
        hub->PlayBounceSound(false, 1, 0);
        const int note = Note(Listen(0.08f));
        Listen(0.42f);
        return note;
    }

    void Enter(const char* scene) {
        Overlay::Instance()->loadedLevel = scene;
        Messenger::Broadcast(events::LevelLoaded, nullptr);
    }

    AudioOutput& output = World::Service<AudioOutput>();
    Ref<SoundManager> hub = SoundManager::Instance();
    /// A steady A at 440 Hz, one second long.
    ClipPtr tone = Resources::Load<AudioClip>("Test/tone_440");
    static constexpr int TONE_NOTE = 24;
};

TEST_F(SoundTest, BounceNotesRiseAndStartAgainAfterASilence) {
    RunFor(3);
    std::vector<int> notes;
    // Bounces start 0.5 s apart, so the second of each pair comes too soon for a step and the next
    // pair, 1 s after the first, does not: 16 bounces climb through 8 notes.
    for (int i = 0; i < 16; ++i) notes.push_back(HearBounce());
    for (int i = 0; i < 16; i += 2) {
        EXPECT_EQ(notes[i], notes[i + 1]) << "at most one step in 0.7 s";
        EXPECT_TRUE(i == 0 || notes[i] > notes[i - 1]) << testing::PrintToString(notes);
    }
    EXPECT_EQ(HearBounce(), notes.back()) << "a weak device has eight notes";
    RunFor(1);
    EXPECT_EQ(HearBounce(), notes.front()) << "a short silence is enough at the top";

    // Only 0.5 s after the last bounce, so this one repeats the first note. The next follows after
    // 0.5 + 1 = 1.5 s and must be the second note, which is notes[2] because the notes come in
    // pairs.
    HearBounce();
    RunFor(1);
    EXPECT_EQ(HearBounce(), notes[2]) << "but not on the way up";
    RunFor(2.2f);
    EXPECT_EQ(HearBounce(), notes.front());
}

TEST_F(SoundTest, MusicFadesOutAndTheNextThemeFadesIn) {
    // The same steady tone under two names, so that all change in loudness is the fade's.
    const auto sameTone = std::make_shared<AudioClip>("Test/twin", tone->Ogg());
    hub->PlayMusicClip(tone);
    Listen(0.1f);
    const float full = Loudness(Listen(0.1f));
    hub->PlayMusicClip(sameTone);
    std::vector<float> levels;
    for (int i = 0; i < 16; ++i) levels.push_back(Loudness(Listen(0.1f)) / full);

    const auto quietest = std::ranges::min_element(levels);
    EXPECT_LT(*quietest, 0.3f);
    // Slice 5 covers 0.5 to 0.6 s after the change. With the quietest at 4 to 6, the five rising
    // slices end at index 10 at the latest.
    EXPECT_NEAR(quietest - levels.begin(), 5, 1);
    EXPECT_TRUE(std::is_sorted(levels.begin(), quietest, std::greater())) << testing::PrintToString(levels);
    EXPECT_TRUE(std::is_sorted(quietest, quietest + 5)) << testing::PrintToString(levels);
    EXPECT_NEAR(levels.back(), 1, 0.02f);
    EXPECT_EQ(hub->audioMusic->Clip(), sameTone);
}

TEST_F(SoundTest, TheGameThemeWaitsForThePresentOneUnlessCalledOff) {
    const float length = hub->mapMusicTheme->Length();
    Enter("Castle_Zone_Water");
    Enter("GameLandscape");
    Enter("Castle_Zone_Water");
    RunFor(length + 1);
    EXPECT_EQ(hub->audioMusic->Clip(), hub->mapMusicTheme);

    Enter("GameLandscape");
    // Counted from the first Enter(), this leads to 2 × length - 2 s, just before the second round
    // of the theme ends, with no fade begun. Three seconds more lead past that end.
    RunFor(length - 3);
    EXPECT_EQ(hub->audioMusic->Volume(), 1);
    RunFor(3);
    EXPECT_EQ(hub->audioMusic->Clip(), hub->gameMusicTheme);
}

TEST_F(SoundTest, MusicSwitchedOffMidFadeComesBackInFull) {
    hub->PlayMusicClip(hub->mapMusicTheme);
    hub->PlayMusicClip(tone);
    Listen(0.4f);
    EXPECT_TRUE(hub->TurnOnOffMusic(true));
    EXPECT_EQ(Preferences::GetInt("MusicOff"), 1);
    Listen(0.2f);
    EXPECT_LT(Loudness(Listen(1)), 0.001f);
    // The same argument as before, yet the music returns: the call toggles, and true does not
    // stand for on or off.
    hub->TurnOnOffMusic(true);
    EXPECT_EQ(Note(Listen(0.2f)), TONE_NOTE);
    EXPECT_EQ(hub->audioMusic->Volume(), 1);
    EXPECT_FALSE(Preferences::HasKey("MusicOff"));
    EXPECT_EQ(CountBroadcasts("SoundSettingsChanged"), 2);
}

TEST_F(SoundTest, TheFireBurnsOnlyWhileAFireballIsLeft) {
    hub->PlayFireLoop();
    hub->TurnSoundFx(false);
    // Fireballs are counted even with the sound off: two started and one stopped leave one, so the
    // fire is heard again once the sound is back. The later stop, also made in silence, takes the
    // last.
    hub->PlayFireLoop();
    hub->StopFireLoop();
    EXPECT_FALSE(hub->audioFXLooping->IsPlaying());
    hub->TurnSoundFx(true);
    EXPECT_TRUE(hub->audioFXLooping->IsPlaying());
    hub->TurnSoundFx(false);
    hub->StopFireLoop();
    hub->TurnSoundFx(true);
    EXPECT_FALSE(hub->audioFXLooping->IsPlaying());
}

TEST_F(SoundTest, SoundsComeFromTheirSide) {
    const std::tuple<ClipPtr, float, Ref<AudioSource>> cases[] = {
        {tone, -0.375f, hub->audioFXLeftFar}, {tone, -0.2f, hub->audioFXLeft}, {tone, 0.125f, hub->audioFX},
        {tone, 0.2f, hub->audioFXRight},      {tone, 3, hub->audioFXRightFar}, {hub->guiClick, -0.5f, hub->audioUI}};
    // The pan picks the source, and 3 shows that values far outside still land on the last one.
    // The click goes to the UI source whatever its pan.
    for (const auto& [clip, pan, source] : cases) {
        hub->PlayOneShot(clip, 1, pan);
        EXPECT_TRUE(source->IsPlaying()) << pan;
        source->Stop();
    }
    hub->PlayVO(Character::VESSA, tone, true, 1);
    const Sound voice = Listen(0.4f);
    EXPECT_GT(Loudness(voice), 1.1f * Loudness(voice, &StereoFrame::right));
}

}  // namespace
}  // namespace glint
