#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <csignal>

#include "core/helpers/string_stream_format.h"
#include "engine/host/preferences.h"
#include "tests/support/services_test.h"

namespace glint {
namespace {

/// Makes every step of the writes to files whose path holds `part` fail with `error`, for as long as it lives.
class FailingWrites {
public:
    FailingWrites(std::string part, int error, std::optional<WriteStep> only = std::nullopt) {
        Files::SetFaultHook([=](WriteStep step, const std::string& path) {
            return path.find(part) != std::string::npos && (!only || step == *only) ? error : 0;
        });
    }
    ~FailingWrites() { Files::SetFaultHook({}); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
};

class SaveTest : public ServicesTest {
protected:
    static void SaveCoins(int coins) {
        SaveManager::User().SetCoins(coins);
        SaveManager::Instance()->SaveUser();
    }

    void StartAgain() {
        Restart();
        StartServices();
    }

    int CoinsAfterRestart() {
        StartAgain();
        return SaveManager::User().Coins();
    }

    static std::vector<SaveNotice> Notices() { return SaveManager::Instance()->TakeNotices(); }

    /// Lets no file grow beyond that size while the action runs.
    static void WithDiskSpace(rlim_t bytes, void (*onFull)(int), const std::function<void()>& action) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{bytes, usual.rlim_max};
        const auto usualHandler = std::signal(SIGXFSZ, onFull);
        setrlimit(RLIMIT_FSIZE, &tight);
        action();
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

    void Overwrite(const std::string& path, const std::optional<std::string>& bytes) {
        if (bytes) {
            ASSERT_TRUE(Files::Replace(path, *bytes));
        } else {
            Files::Delete(path);
        }
    }

    /// The contents of every file in the data folder.
    std::vector<std::string> Kept() const {
        std::vector<std::string> kept;
        for (const std::string& path : Files::List(settings.dataFolder)) kept.push_back(*Files::Read(path));
        return kept;
    }

    const std::string save = settings.dataFolder + "/UserData_Anonymous.dat";
    const std::string copy = save + ".bak";
    const std::string prefs = settings.dataFolder + "/prefs.json";
    const int startingCoins = SaveManager::User().Coins();
};

TEST_F(SaveTest, AProcessKilledAtAnyStepOfASaveLosesNothingThatWasSaved) {
    SaveCoins(777);
    int stop = 1;
    for (; stop < 30; ++stop) {
        const pid_t child = fork();
        if (child == 0) {
            int step = 0;
            Files::SetFaultHook([&](WriteStep, const std::string&) {
                if (++step == stop) raise(SIGKILL);
                return 0;
            });
            SaveCoins(12345);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) break;
        // Each file takes six steps: open, two halves, flush, rename and the flush of the folder.
        EXPECT_EQ(CoinsAfterRestart(), stop > 5 ? 12345 : 777) << "killed at step " << stop;
        Files::Delete(save);
        EXPECT_EQ(CoinsAfterRestart(), stop > 11 ? 12345 : 777) << "from the copy, killed at step " << stop;
        SaveCoins(777);
    }
    EXPECT_EQ(stop, 13);
    SaveCoins(777);

    // Killed by the system in the middle of writing.
    const pid_t child = fork();
    if (child == 0) {
        WithDiskSpace(
            150, [](int) { raise(SIGKILL); }, [] { SaveCoins(12345); });
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(CoinsAfterRestart(), 777);
}

/// Each row begins from the files given (none where there is no text) and must start with those coins. Whatever
/// could not be read must still be in the folder, byte for byte, after the start and a later save.
TEST_F(SaveTest, DamagedSavesCopiesAndPreferencesAreSetAsideAndTheBestRecordIsTakenUp) {
    SaveCoins(44);
    const std::string older = *Files::Read(save);
    SaveCoins(55);
    const std::string good = *Files::Read(save), goodPrefs = *Files::Read(prefs);
    ASSERT_EQ(Files::Read(copy), good);

    std::string flipped = good;
    flipped[good.find('{')] ^= 1;
    const std::string damages[] = {"", good.substr(0, good.size() - 1), flipped,
                                   good.substr(0, 22) + "\xFF\xFF\xFF\xFF\x7F{}\x0B",
                                   StringStreamFormat::Encode(R"({"Coins":1.5})")};
    const std::string badPrefs = R"({"UserId": "Anonymous", )";
    enum Outcome { SAVE, COPY, NEW, NEW_TOLD };
    struct Row {
        std::optional<std::string> save, copy, prefs;
        Outcome outcome;
    };
    std::vector<Row> rows = {
        {good, older, goodPrefs, SAVE},         {good, damages[2], goodPrefs, SAVE},
        {good, older, badPrefs, SAVE},          {good, older, std::nullopt, SAVE},
        {std::nullopt, older, goodPrefs, COPY}, {std::nullopt, std::nullopt, badPrefs, NEW},
    };
    for (const std::string& damaged : damages) {
        rows.push_back({damaged, older, goodPrefs, COPY});
        rows.push_back({damaged, damages[1], goodPrefs, NEW_TOLD});
    }
    rows.push_back({damages[0], older, badPrefs, COPY});
    rows.push_back({damages[2], std::nullopt, goodPrefs, NEW_TOLD});
    rows.push_back({damages[3], damages[4], badPrefs, NEW_TOLD});
    rows.push_back({damages[4], damages[0], std::nullopt, NEW_TOLD});

    const auto readable = [&](const std::optional<std::string>& bytes) {
        return bytes == good || bytes == older || bytes == goodPrefs;
    };
    for (std::size_t number = 0; number < std::size(rows); ++number) {
        const Row& row = rows[number];
        SCOPED_TRACE("row " + std::to_string(number));
        Restart();
        for (const std::string& path : Files::List(settings.dataFolder)) Files::Delete(path);
        Overwrite(save, row.save);
        Overwrite(copy, row.copy);
        Overwrite(prefs, row.prefs);
        const int copyTakenUp = CountLogged("its copy UserData_Anonymous.dat.bak was taken up");

        StartAgain();
        const int coins[] = {55, 44, startingCoins, startingCoins};
        EXPECT_EQ(SaveManager::User().Coins(), coins[row.outcome]);
        EXPECT_EQ(CountLogged("its copy UserData_Anonymous.dat.bak was taken up") - copyTakenUp, row.outcome == COPY);
        // Damaged preferences without a copy to take up are lost, and told first, as they are read first.
        std::vector<std::string> told, where;
        for (const SaveNotice& notice : Notices()) {
            told.push_back(notice.key);
            where.push_back(notice.where);
        }
        std::vector<std::string> expected;
        if (row.prefs == badPrefs) expected.emplace_back("prefs_unreadable");
        if (row.outcome == NEW_TOLD) expected.emplace_back("save_unreadable");
        ASSERT_EQ(told, expected);
        if (row.prefs == badPrefs) {
            EXPECT_EQ(where.front(), settings.dataFolder + "/\nprefs.json.damaged");
        }
        if (row.outcome == NEW_TOLD) {
            EXPECT_THAT(where.back(), ::testing::StartsWith(settings.dataFolder + "/\nUserData_Anonymous.dat.damaged"));
        }
        SaveCoins(66);
        EXPECT_EQ(CoinsAfterRestart(), 66);
        EXPECT_EQ(Files::Read(copy), Files::Read(save));
        const std::vector<std::string> kept = Kept();
        const std::optional<std::string> given[] = {row.save, row.copy, row.prefs};
        for (const auto& bytes : given) {
            if (bytes && !readable(bytes)) {
                EXPECT_EQ(std::ranges::count(kept, *bytes), std::ranges::count(given, bytes));
            }
        }
        EXPECT_TRUE(Notices().empty());
    }
}

TEST_F(SaveTest, AFailingWriteIsToldOnceWithItsReasonAndTheNextGoodSaveCatchesUp) {
    SaveCoins(777);
    {
        const FailingWrites full("UserData_", ENOSPC);
        SaveCoins(12345);
        const std::vector<SaveNotice> notices = Notices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].key, "save_failed");
        EXPECT_EQ(notices[0].values, std::vector<std::string>{"save_reason_full"});
        EXPECT_EQ(notices[0].where, settings.dataFolder + "/");
        EXPECT_TRUE(SaveManager::User().IsDirty());
        EXPECT_EQ(SaveManager::LoadLocalUser("Anonymous")->Coins(), 777);

        SaveCoins(12346);
        Preferences::SetInt("boots", 99);
        RunFrames();
        EXPECT_TRUE(Notices().empty());
    }
    EXPECT_EQ(CountLogged("SaveLocalUser ERROR: No space left on device"), 2);
    SaveManager::Instance()->SaveUser();
    EXPECT_FALSE(SaveManager::User().IsDirty());
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(CoinsAfterRestart(), 12346);

    // A real limit on the size of files, and the copy alone failing.
    WithDiskSpace(150, SIG_IGN, [] { SaveCoins(5); });
    EXPECT_EQ(Notices().at(0).values.at(0), "save_reason_full");
    EXPECT_EQ(CoinsAfterRestart(), 12346);
    {
        const FailingWrites readOnly(".bak", EROFS, WriteStep::OPEN);
        SaveCoins(6);
        EXPECT_EQ(Notices().at(0).values.at(0), "save_reason_read_only");
    }
    EXPECT_EQ(CoinsAfterRestart(), 6);
}

TEST_F(SaveTest, FailingPreferencesAreToldOnceAndTriedAgainAtTheNextChangeAndTheNextSave) {
    ExpectError("Cannot write " + prefs + ": Permission denied");
    {
        const FailingWrites denied("prefs.json", EACCES, WriteStep::RENAME);
        Preferences::SetInt("boots", 7);
        RunFrames();
        const std::vector<SaveNotice> notices = Notices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].values, std::vector<std::string>{"save_reason_denied"});
        EXPECT_EQ(notices[0].where, settings.dataFolder + "/");
        Preferences::SetInt("boots", 8);
        RunFrames();
        SaveCoins(3);
        EXPECT_TRUE(Notices().empty());
    }
    Preferences::SetInt("boots", 9);
    RunFrames();
    Restart();
    EXPECT_EQ(Preferences::GetInt("boots"), 9);

    // Nothing changes after the failure; the next save of the record, and the quit, bring it to the disk.
    StartServices();
    for (const bool byTheSave : {true, false}) {
        const int value = byTheSave ? 10 : 11;
        {
            const FailingWrites denied("prefs.json", EACCES, WriteStep::RENAME);
            Preferences::SetInt("tried", value);
            RunFrames();
        }
        EXPECT_THAT(*Files::Read(prefs), ::testing::Not(::testing::HasSubstr("tried")));
        if (byTheSave) {
            SaveCoins(4);
            EXPECT_THAT(*Files::Read(prefs), ::testing::HasSubstr("\"tried\": 10"));
        }
        StartAgain();
        EXPECT_EQ(Preferences::GetInt("tried"), value);
        Preferences::DeleteKey("tried");
        RunFrames();
    }
}

TEST_F(SaveTest, EveryRenameIsFollowedByAFlushOfItsFolder) {
    std::vector<std::pair<WriteStep, std::string>> steps;
    Files::SetFaultHook([&](WriteStep step, const std::string& path) {
        if (step == WriteStep::RENAME || step == WriteStep::SYNC_FOLDER) steps.emplace_back(step, path);
        return 0;
    });
    SaveCoins(5);
    Preferences::SetInt("boots", 7);
    RunFrames();
    Files::SetFaultHook({});
    using enum WriteStep;
    EXPECT_EQ(steps, (std::vector<std::pair<WriteStep, std::string>>{{RENAME, save},
                                                                     {SYNC_FOLDER, save},
                                                                     {RENAME, copy},
                                                                     {SYNC_FOLDER, copy},
                                                                     {RENAME, prefs},
                                                                     {SYNC_FOLDER, prefs},
                                                                     {RENAME, prefs + ".bak"},
                                                                     {SYNC_FOLDER, prefs + ".bak"}}));
}

TEST_F(SaveTest, AMissingFileIsMadeAgainUnderTheStoredId) {
    SaveManager::SetUserId("1234");
    EXPECT_EQ(CoinsAfterRestart(), startingCoins);
    SaveCoins(55);
    EXPECT_EQ(CoinsAfterRestart(), 55);
    EXPECT_TRUE(SaveManager::UserHasLocalData("1234"));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(SaveTest, ALostOrHostileIdFindsTheExistingSave) {
    SaveCoins(777);
    Preferences::DeleteKey("UserId");
    EXPECT_EQ(CoinsAfterRestart(), 777);
    SaveManager::SetUserId("x/../../escape");
    EXPECT_EQ(CoinsAfterRestart(), 777);
    EXPECT_EQ(SaveManager::GetUserId(), "Anonymous");
}

TEST_F(SaveTest, TheIdInsideTheFileAndBytesAfterItsEndAreIgnored) {
    Overwrite(save,
              StringStreamFormat::Encode(R"({"FBUserID":"../other","Coins":9})") + "left over from a longer save");
    EXPECT_EQ(CoinsAfterRestart(), 9);
    SaveCoins(10);
    EXPECT_EQ(CoinsAfterRestart(), 10);
}

TEST_F(SaveTest, DeletingResetsResultsButKeepsWhatWasLearntAndOwned) {
    VelmoraUser& user = SaveManager::User();
    user.SetScore(1, 500);
    user.SetCoins(1);
    user.SetKeys(4);
    user.SetIntProgressPref("FlurriksTutorial", 1);
    SaveManager::Instance()->DeleteUser({});
    const VelmoraUser saved = SaveManager::LoadLocalUser("Anonymous").value();
    EXPECT_EQ(std::tuple(saved.Coins(), saved.MaxLevel(), saved.UserPrefs(), saved.Keys(),
                         saved.GetIntProgressPref("FlurriksTutorial")),
              std::tuple(startingCoins, 0, "{}", 4, 1));
}

}  // namespace
}  // namespace glint
