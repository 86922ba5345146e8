#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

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

/// Runs the action in a child process with the ids of an ordinary user, for whom the permissions of files hold as they
/// do for a player (they do not for root), on a data folder made that user's own. Fails unless the child ends well;
/// what failed in it is printed by the child.
void AsOrdinaryUser(const std::string& folder, const std::function<void()>& action) {
    constexpr uid_t NOBODY = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        namespace fs = std::filesystem;
        ASSERT_EQ(lchown(folder.c_str(), NOBODY, NOBODY), 0);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            ASSERT_EQ(lchown(entry.path().c_str(), NOBODY, NOBODY), 0);
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (root && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(2);
        action();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

/// Each row takes one way of making files unreadable to the save, its copy, both, the preferences, their copy, both,
/// or the whole data folder, then starts the game on them. The record and the settings come from what could be read;
/// only when neither file of one could be is the player told, once, and told that it could not be read, not that it is
/// damaged, unless what the name holds can never be read. Whatever could not be read is still there after a save and a
/// change of the settings, at its name or set aside, byte for byte; and what the system would not give is taken up
/// once it does within the run.
TEST_F(SaveTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    namespace fs = std::filesystem;
    const std::string folder = settings.dataFolder, prefsCopy = prefs + ".bak";
    enum Way { DENIED, A_FOLDER, TOO_LARGE, A_LOOP, DISK_ERROR, FOLDER_DENIED, FOLDER_UNSEARCHABLE, FOLDER_A_FILE };
    struct Row {
        std::vector<std::string> files;
        Way way;
        /// Taken away first.
        std::vector<std::string> gone;
    };
    std::vector<Row> rows;
    for (const Way way : {DENIED, A_FOLDER, TOO_LARGE, A_LOOP, DISK_ERROR}) {
        for (const auto& files : std::vector<std::vector<std::string>>{
                 {save}, {copy}, {save, copy}, {prefs}, {prefsCopy}, {prefs, prefsCopy}})
            rows.push_back({files, way});
        // A copy alone, with nothing beside it to take its place.
        rows.push_back({{copy}, way, {save}});
        rows.push_back({{prefsCopy}, way, {prefs}});
    }
    for (const Way way : {FOLDER_DENIED, FOLDER_UNSEARCHABLE, FOLDER_A_FILE}) rows.push_back({{folder}, way});

    /// What the name holds, without following a link: the bytes of a file, a folder's names, a link's target.
    const auto fingerprint = [](const std::string& path) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path, error).string();
        if (fs::is_directory(status)) {
            std::string names = "folder of";
            for (const auto& entry : fs::directory_iterator(path, error))
                names += " " + entry.path().filename().string();
            return names;
        }
        const auto size = fs::file_size(path, error);
        return "file of " + std::to_string(size) + ": " + (size < 4096 ? Files::Read(path).value_or("?") : "");
    };
    const auto everything = [&] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) found.push_back(fingerprint(entry.path()));
        return found;
    };
    const auto giveBack = [&](Way way) {
        if (way == FOLDER_A_FILE) {
            fs::remove(folder);
            fs::rename(folder + ".away", folder);
        }
        chmod(folder.c_str(), 0755);
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_symlink()) chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
        }
        if (way != DISK_ERROR) return;
        for (const std::string& file : {save, copy, prefs, prefsCopy}) {
            if (!fs::exists(file + ".whole")) continue;
            fs::remove(file);
            fs::rename(file + ".whole", file);
        }
    };

    AsOrdinaryUser(fs::path(folder).parent_path(), [&] {
        for (std::size_t number = 0; number < rows.size(); ++number) {
            const Row& row = rows[number];
            SCOPED_TRACE("row " + std::to_string(number));
            Restart();
            for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
            StartAgain();
            SaveCoins(55);
            Preferences::SetInt("hats", 7);
            RunFrames();
            ASSERT_EQ(Files::Read(copy), Files::Read(save));
            ASSERT_EQ(Files::Read(prefsCopy), Files::Read(prefs));
            Restart();

            const bool wholeFolder = row.files == std::vector{folder};
            std::vector<std::string> before;
            for (const std::string& file : row.gone) ASSERT_TRUE(Files::Delete(file));
            if (wholeFolder) {
                for (const std::string& file : {save, copy, prefs, prefsCopy}) before.push_back(fingerprint(file));
            }
            for (const std::string& file : row.files) {
                if (row.way == DENIED || row.way == DISK_ERROR) before.push_back(fingerprint(file));
                switch (row.way) {
                    case DENIED: ASSERT_EQ(chmod(file.c_str(), 0), 0); break;
                    case A_FOLDER:
                        fs::remove(file);
                        fs::create_directory(file);
                        ASSERT_TRUE(Files::Replace(file + "/inside", "kept"));
                        break;
                    case TOO_LARGE: fs::resize_file(file, std::size_t{64} << 20); break;
                    case A_LOOP:
                        fs::remove(file);
                        fs::create_symlink(file, file);
                        break;
                    case DISK_ERROR:
                        // The bytes stay beside it, whole, to be given back.
                        fs::rename(file, file + ".whole");
                        fs::create_symlink("/proc/self/mem", file);
                        break;
                    case FOLDER_DENIED: ASSERT_EQ(chmod(folder.c_str(), 0), 0); break;
                    case FOLDER_UNSEARCHABLE: ASSERT_EQ(chmod(folder.c_str(), 0600), 0); break;
                    case FOLDER_A_FILE:
                        fs::rename(folder, folder + ".away");
                        ASSERT_TRUE(Files::Replace(folder, "not a folder"));
                        break;
                }
                if (row.way != DENIED && row.way != DISK_ERROR && !wholeFolder) before.push_back(fingerprint(file));
            }
            const auto lost = [&](const std::string& file, const std::string& other) {
                const auto unread = [&](const std::string& one) {
                    return std::ranges::count(row.files, one) + std::ranges::count(row.gone, one) > 0;
                };
                return wholeFolder || (unread(file) && unread(other));
            };
            const bool recordLost = lost(save, copy), prefsLost = lost(prefs, prefsCopy);
            // A file that the system would not give, though it may be whole, waits to be read again while nothing
            // else holds what it holds; one that holds what can never be read is set aside, as a damaged file.
            const bool waits = wholeFolder || row.way == DENIED || row.way == DISK_ERROR;

            StartAgain();
            EXPECT_EQ(SaveManager::User().Coins(), recordLost ? startingCoins : 55);
            EXPECT_EQ(Preferences::GetInt("hats"), prefsLost ? 0 : 7);
            std::vector<std::string> told;
            for (const SaveNotice& notice : Notices()) told.push_back(notice.title);
            std::vector<std::string> expected;
            if (prefsLost && !wholeFolder)
                expected.emplace_back(waits ? "prefs_unread_title" : "prefs_unreadable_title");
            if (recordLost) expected.emplace_back(waits ? "save_unread_title" : "save_unreadable_title");
            EXPECT_EQ(told, expected);

            SaveCoins(66);
            Preferences::SetInt("gloves", 3);
            RunFrames();
            EXPECT_TRUE(Notices().empty());

            // A second start that still cannot read them finds them as the first did: nothing that the run wrote
            // meanwhile stands in their place.
            StartAgain();
            EXPECT_EQ(SaveManager::User().Coins(), recordLost && waits ? startingCoins : 66);
            told.clear();
            for (const SaveNotice& notice : Notices()) told.push_back(notice.title);
            EXPECT_EQ(told, waits ? expected : std::vector<std::string>());
            SaveCoins(66);
            Preferences::SetInt("gloves", 3);
            RunFrames();
            EXPECT_TRUE(Notices().empty());
            giveBack(row.way);
            const std::vector<std::string> after = everything();
            for (const std::string& kept : before)
                EXPECT_EQ(std::ranges::count(after, kept), std::ranges::count(before, kept)) << kept;

            // Taken up once it can be read, in place of what began without it.
            SaveManager::Instance()->SaveUser();
            Preferences::SetInt("scarves", 1);
            RunFrames();
            StartAgain();
            EXPECT_EQ(SaveManager::User().Coins(), recordLost && waits ? 55 : 66);
            EXPECT_EQ(Preferences::GetInt("hats"), prefsLost && !waits ? 0 : 7);
            EXPECT_EQ(std::pair(Preferences::GetInt("gloves"), Preferences::GetInt("scarves")), std::pair(3, 1));
            EXPECT_TRUE(Notices().empty());
        }
    });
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
