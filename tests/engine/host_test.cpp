/*
 * Runs the host side of the engine against a real folder, an offscreen window and a real
 * environment: preferences and files, the main loop, frame pacing and the choice of a language.
 * Restart begins a new run over the same data folder, so whatever a test reads after it has come
 * through the disk. Files::SetFaultHook steps in between the stages of a write, and has to be
 * taken off again before other writes are made. The pacer is given made-up times instead of a
 * clock, and the environment variables of the language are changed in child processes.
 */
#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/host/frame_times.h"

#include "engine/host/main_loop.h"
#include "engine/host/preferences.h"
#include "engine/host/window.h"
#include "engine/scene/time.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using HostTest = EngineTest;

TEST_F(HostTest, PreferencesAreOnDiskByTheEndOfTheFrameAndKeepTheirKinds) {
    Preferences::SetInt("boots", 2);
    Preferences::SetFloat("score", 2);
    Preferences::SetString("name", "Vessa \"ü\"");
    // Nothing asks for a save: the frame itself writes the file, so the check has to come after
    // it.
    RunFrames();
    EXPECT_TRUE(Files::Exists(settings.dataFolder + "/prefs.json"));

    Restart();
    EXPECT_EQ(Preferences::GetInt("boots"), 2);
    EXPECT_EQ(Preferences::GetFloat("score"), 2);
    // 2 was stored as a float, and a whole number at that. Asking for an int still yields the
    // default, so the file has to record the kind besides the value.
    EXPECT_EQ(Preferences::GetInt("score", -1), -1);
    EXPECT_EQ(Preferences::GetString("name"), "Vessa \"ü\"");
}

TEST_F(HostTest, DamagedPreferencesAreSetAsideNeverOverwrittenAndTakenUpFromTheirCopy) {
    const std::string path = settings.dataFolder + "/prefs.json", copy = path + ".bak";
    // Beyond a mebibyte the preferences are not read: they would all be written again at every change.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"boots": )", ".damaged"},
        {"[1]", ".damaged2"},
        {"{\"a\":" + std::string(100000, '['), ".damaged3"},
        {R"({"a": ")" + std::string(1 << 20, 'a') + "\"}", ".damaged4"}};
    // Counts the rounds: each adds 1 to what the run before had stored. If the copy were not taken
    // up, the second round would start from 0 again and store 1 where 2 is expected.
    int boots = 0;
    for (const auto& [damaged, ending] : cases) {
        Restart();
        // The damage has to be in place before the first Preferences call of the run, since that
        // call is what meets it.
        ASSERT_TRUE(Files::Replace(path, damaged));
        Preferences::SetInt("boots", Preferences::GetInt("boots") + 1);
        Restart();
        EXPECT_EQ(Preferences::GetInt("boots"), ++boots);
        // The damaged text is kept byte for byte. Names already taken are passed over, so the
        // endings count up and the order of the cases matters.
        EXPECT_EQ(Files::Read(path + ending), damaged);
        EXPECT_TRUE(Preferences::TakeLostFiles().empty());
    }
    EXPECT_EQ(Files::Read(copy), Files::Read(path));

    // Neither can be read: the preferences begin anew, and both files are kept.
    Restart();
    // "{" is cut short, while "[2]" is whole JSON but a list instead of an object. Both count as
    // unreadable. The four rounds above used up the names to .damaged4, so this file becomes
    // .damaged5, whereas the copy's own numbering starts afresh.
    ASSERT_TRUE(Files::Replace(path, "{"));
    ASSERT_TRUE(Files::Replace(copy, "[2]"));
    Preferences::SetInt("boots", Preferences::GetInt("boots") + 1);
    // Where they are kept is given once, for the player to be told.
    EXPECT_EQ(Preferences::TakeLostFiles(), (std::vector{path + ".damaged5", copy + ".damaged"}));
    EXPECT_TRUE(Preferences::TakeLostFiles().empty());
    Restart();
    // With nothing to take up, GetInt gave 0 and the run stored 0 + 1.
    EXPECT_EQ(Preferences::GetInt("boots"), 1);
    EXPECT_EQ(Files::Read(path + ".damaged5"), "{");
    EXPECT_EQ(Files::Read(copy + ".damaged"), "[2]");
    EXPECT_TRUE(Preferences::TakeLostFiles().empty());
}

/// A file is taken in whole up to the limit and not at all beyond it, whatever size it has on record.
TEST_F(HostTest, AReadNeverTakesInMoreThanItsLimit) {
    const std::string path = settings.dataFolder + "/file";
    ASSERT_TRUE(Files::Replace(path, "12345"));
    // Five bytes against a limit of five still fit. With a limit of four the result is no value at
    // all, not the first four bytes.
    EXPECT_EQ(Files::Read(path, 5), "12345");
    EXPECT_EQ(Files::Read(path, 4), std::nullopt);
    // Sparse: it takes no room on the disk.
    std::filesystem::resize_file(path, std::uintmax_t{64} << 30);
    EXPECT_EQ(Files::Read(path), std::nullopt);
    // One refusal came from the limit of 4 and one from the default limit. The count is tied to
    // this path, so the reads of other files below do not enter into it.
    EXPECT_EQ(CountLogged(path + " holds more than"), 2);
    // The system's own files are 0 bytes long on record.
    EXPECT_NE(Files::Read("/proc/self/status").value_or("").find("Name:"), std::string::npos);
    // The size on record is 0 here, so the limit can only be kept by counting the bytes as they
    // arrive.
    EXPECT_EQ(Files::Read("/proc/self/status", 8), std::nullopt);
    EXPECT_EQ(Files::Read(settings.dataFolder), std::nullopt);
    EXPECT_EQ(Files::Read(path + "-missing"), std::nullopt);

    // A pipe by that name, with nothing writing to it, reads as empty at once instead of waiting for a writer.
    const std::string pipe = settings.dataFolder + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::atomic<bool> done = false;
    // So that a read that waits fails the test instead of hanging it.
    std::thread writer([&] {
        // The thread leaves a correct read alone for the first 2.1 seconds. After that it opens
        // and closes the writing end, which gives a waiting reader its end of file. O_NONBLOCK
        // makes the open fail at once if nobody is reading, so the thread cannot hang either, and
        // it gives up after 50 tries, about 5 seconds.
        for (int tries = 0; tries < 50 && !done; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (const int end = tries >= 20 ? open(pipe.c_str(), O_WRONLY | O_NONBLOCK) : -1; end >= 0) close(end);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Files::Read(pipe), "");
    // Lets the thread stop at its next look, so that the join takes about 100 ms and not the full
    // 5 seconds.
    done = true;
    // One second lies well before the earliest moment at which the thread could have freed a
    // waiting read, so a read that had to be freed fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    writer.join();
}

TEST_F(HostTest, ADamagedFileIsNeverSetAsideOverAFileThatTookItsNameMeanwhile) {
    const std::string path = settings.dataFolder + "/UserData_Anonymous.dat";
    ASSERT_TRUE(Files::Replace(path, "damaged"));
    // Another file appears under the free name between the look and the rename.
    Files::SetFaultHook([planted = false](WriteStep step, const std::string& name) mutable {
        // The name given to the hook is the one about to be taken. The exchange sets planted
        // before Replace runs, so a rename within Replace itself does not plant another file.
        // Returning 0 lets the step go ahead.
        if (step == WriteStep::RENAME && !std::exchange(planted, true)) (void)Files::Replace(name, "other");
        return 0;
    });
    std::string aside;
    const WriteOutcome moved = Files::SetAside(path, &aside);
    Files::SetFaultHook({});
    ASSERT_TRUE(moved);
    // The first choice, .damaged, was free when looked at and taken by the time of the rename, so
    // the next number is used.
    EXPECT_EQ(aside, path + ".damaged2");
    EXPECT_EQ(Files::Read(path + ".damaged"), "other");
    EXPECT_EQ(Files::Read(path + ".damaged2"), "damaged");
    EXPECT_FALSE(Files::Exists(path));
}

TEST_F(HostTest, AFolderThatTheFileSystemCannotFlushLeavesTheWriteStandingAndIsLoggedOnce) {
    const std::string path = settings.dataFolder + "/prefs.json";
    for (const int refusal : {EINVAL, ENOTSUP, EIO}) {
        // A value other than 0 from the hook stands for the errno with which that step fails. Only
        // the flush of the folder is refused; the steps before it go through.
        Files::SetFaultHook(
            [refusal](WriteStep step, const std::string&) { return step == WriteStep::SYNC_FOLDER ? refusal : 0; });
        const WriteOutcome first = Files::Replace(path, "one"), second = Files::Replace(path, "two");
        Files::SetFaultHook({});
        // Holds even for EIO: the folder is flushed after the new file has taken its name, so the
        // content is there although the write is reported as failed.
        EXPECT_EQ(Files::Read(path), "two");
        // Only a refusal that says the file system cannot do it is no failure of the write.
        EXPECT_EQ(static_cast<bool>(first), refusal != EIO) << first.Reason();
        EXPECT_EQ(second.error, first.error);
    }
    // Four writes met a refusal of this kind, two for EINVAL and two for ENOTSUP, yet the folder
    // is logged once for all of them.
    EXPECT_EQ(CountLogged("The file system of " + settings.dataFolder + " cannot flush the folder"), 1);
}

/// The window events are queued before the loop starts, and a request to quit ends their list.
int FramesPlayedAfter(std::initializer_list<SDL_WindowEventID> events, Runtime& runtime) {
    // The window has to exist before the events are made, because they carry the id of the window
    // whose GL context is current.
    Window window{{.width = 160, .height = 100, .offscreen = true}};
    for (const SDL_WindowEventID id : events) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&event);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The difference is taken because the count need not be 0 when the loop starts.
    const int before = Time::FrameCount();
    RunInWindow(runtime, window);
    return Time::FrameCount() - before;
}

TEST_F(HostTest, AMinimisedOrHiddenWindowPlaysNoFrameUntilItIsBack) {
    // A request to quit alone still lets one frame be played. So 1 means that the window counted
    // as visible once its events were handled, and 0 that the loop ended without playing.
    const struct {
        std::initializer_list<SDL_WindowEventID> events;
        int frames;
    } cases[] = {
        {{}, 1},
        {{SDL_WINDOWEVENT_MINIMIZED}, 0},
        {{SDL_WINDOWEVENT_HIDDEN}, 0},
        {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, 1},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, 1},
    };
    for (const auto& [events, frames] : cases) {
        Restart();
        EXPECT_EQ(FramesPlayedAfter(events, *runtime), frames) << events.size() << " events";
    }
}

TEST(FramePacer, MarksAFrameLateOnlyPastItsDeadlineAndMakesUpForOversleeping) {
    using namespace std::chrono_literals;
    using Clock = FramePacer::Clock;
    struct Frame {
        Clock::duration overslept, work;
    };
    // Start gives the moment at which the next frame is due. In "overslept but in time" the second
    // frame is due at 10 ms, wakes at 13 and is presented at 19, before its deadline of 20, so the
    // third is still due at 20. In "overslept and late" it is presented at 21, and the next frame
    // is counted from there instead of from 20.
    const struct {
        const char* what;
        std::initializer_list<Frame> frames;
        Clock::duration lastStart;
        int late;
    } cases[] = {
        {"in time", {{0ms, 4ms}, {0ms, 4ms}, {0ms, 4ms}}, 30ms, 0},
        {"on the deadline", {{0ms, 10ms}}, 10ms, 0},
        {"late", {{0ms, 11ms}}, 11ms, 1},
        {"counted from the late one", {{0ms, 11ms}, {0ms, 2ms}}, 21ms, 1},
        {"overslept but in time", {{0ms, 4ms}, {3ms, 6ms}, {0ms, 4ms}}, 30ms, 0},
        {"overslept and late", {{0ms, 4ms}, {3ms, 8ms}}, 21ms, 1},
    };
    const Clock::duration period = 10ms;
    for (const auto& [what, frames, lastStart, late] : cases) {
        FramePacer pacer(Clock::time_point{});
        int lateFrames = 0;
        for (const auto& [overslept, work] : frames) {
            // No time really passes: the moment of presenting is worked out from the due time.
            // Presented tells whether the frame was late, which adds 0 or 1.
            lateFrames += pacer.Presented(pacer.Start() + overslept + work, period);
        }
        EXPECT_EQ(pacer.Start().time_since_epoch(), lastStart) << what;
        EXPECT_EQ(lateFrames, late) << what;
    }
    FramePacer paused(Clock::time_point{});
    // Without the restart, a frame presented at 1.005 s would be held against a deadline of 10 ms
    // and count as late.
    paused.Restart(Clock::time_point{} + 1s);
    EXPECT_FALSE(paused.Presented(paused.Start() + 5ms, period)) << "a pause owes no frames";
}

TEST_F(HostTest, TheMainLoopWritesEachFramesTimesWhereTheDeveloperAsks) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/frames.tsv";
    // Has to be set before the loop runs, and is unset straight after it so that the loops of
    // other tests write no file.
    setenv(FrameTimes::VARIABLE, path.c_str(), 1);
    const int frames = FramesPlayedAfter({}, *runtime);
    unsetenv(FrameTimes::VARIABLE);

    std::istringstream lines(Files::Read(path).value_or(""));
    std::string header, line;
    std::getline(lines, header);
    EXPECT_EQ(header,
              "frame\tat_s\twork_ms\tdraw_ms\tpresent_ms\tinterval_ms\tmain_cpu_ms\tprocess_cpu_ms\ttarget_fps\tlate");
    int rows = 0;
    for (; std::getline(lines, line); ++rows) {
        std::istringstream fields(line);
        double frame = -1, at = -1, work = -1, draw = -1, present = -1, interval = -1, processor = -1, all = -1;
        int rate = 0, late = -1;
        fields >> frame >> at >> work >> draw >> present >> interval >> processor >> all >> rate >> late;
        // A column that is missing or is no number leaves the stream failed, so this checks the
        // layout of the whole row.
        ASSERT_TRUE(fields) << line;
        EXPECT_EQ(frame, rows);
        EXPECT_GE(work, draw + present) << line;
        EXPECT_GT(processor, 0) << line;
        EXPECT_GE(all + 0.002, processor) << line;  // Each is rounded to a microsecond.
        EXPECT_EQ(rate, Time::TargetFrameRate());
        EXPECT_TRUE(late == 0 || late == 1);
    }
    EXPECT_EQ(rows, frames);
    // Without this, a loop that played nothing and wrote no rows would pass the comparison above.
    EXPECT_GT(rows, 0);
}

TEST(Language, FollowsTheLocaleName) {
    using enum SystemLanguage;
    // The encoding after the dot is ignored. For Chinese the region picks the script, but a script
    // that is named outright outweighs it: zh-Hans-HK is Simplified despite HK. With neither,
    // plain Chinese is the answer, and a language that is not listed gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {{"pt_BR.UTF-8", Portuguese},
                                                            {"C.UTF-8", English},
                                                            {"zh_CN", ChineseSimplified},
                                                            {"zh_TW.Big5", ChineseTraditional},
                                                            {"zh-Hans-HK", ChineseSimplified},
                                                            {"zh", Chinese},
                                                            {"fil_PH", Unknown}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

// In a child process, so that the other tests keep their environment.
TEST(LanguageDeathTest, TheFirstVariableThatIsSetDecides) {
    // The language leaves the child as its exit code, of which the system hands on just the low 8
    // bits. LC_MESSAGES is unset so that the developer's own setting cannot decide the result.
    const auto exitWithLanguage = [](const char* list, const char* all) {
        setenv("LANGUAGE", list, 1);
        setenv("LC_ALL", all, 1);
        unsetenv("LC_MESSAGES");
        setenv("LANG", "de_DE.UTF-8", 1);
        std::_Exit(static_cast<int>(LanguageOfEnvironment()));
    };
    const auto is = [](SystemLanguage language) { return testing::ExitedWithCode(static_cast<int>(language)); };
    // LANGUAGE holds a list parted by colons, whose first entry wins here, and it goes before
    // LC_ALL.
    EXPECT_EXIT(exitWithLanguage("zh_TW:en", "fr_FR"), is(SystemLanguage::ChineseTraditional), "");
    EXPECT_EXIT(exitWithLanguage("", "fr_FR"), is(SystemLanguage::French), "");
    EXPECT_EXIT(exitWithLanguage("", ""), is(SystemLanguage::German), "");
}

}  // namespace
}  // namespace glint
