#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/helpers/string_stream_format.h"
#include "engine/host/preferences.h"
#include "tests/support/services_test.h"

namespace glint {
namespace {

class SaveTest : public ServicesTest {
protected:
    static void SaveCoins(int coins) {
        SaveManager::User().SetCoins(coins);
        SaveManager::Instance()->SaveUser();
    }

    int CoinsAfterRestart() {
        Restart();
        StartServices();
        return SaveManager::User().Coins();
    }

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

    void Overwrite(const std::string& bytes) { ASSERT_TRUE(Files::Replace(file, bytes)); }

    const std::string file = settings.dataFolder + "/UserData_Anonymous.dat";
    const int startingCoins = SaveManager::User().Coins();
};

TEST_F(SaveTest, AProcessKilledHalfwayThroughASaveLeavesThePreviousOne) {
    SaveCoins(777);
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
    SaveCoins(778);
    EXPECT_EQ(CoinsAfterRestart(), 778);
}

TEST_F(SaveTest, AFullDiskIsReportedAndTheNextSaveCatchesUp) {
    SaveCoins(777);
    WithDiskSpace(150, SIG_IGN, [] { SaveCoins(12345); });
    EXPECT_EQ(CountLogged("SaveLocalUser ERROR"), 1);
    EXPECT_TRUE(SaveManager::User().IsDirty());
    EXPECT_EQ(SaveManager::LoadLocalUser("Anonymous")->Coins(), 777);
    SaveManager::Instance()->SaveUser();
    EXPECT_EQ(CoinsAfterRestart(), 12345);
}

TEST_F(SaveTest, ADamagedFileIsSetAsideAndNewProgressIsKept) {
    const std::string good = *Files::Read(file);
    const std::string hugeLength = good.substr(0, 22) + "\xFF\xFF\xFF\xFF\x7F{}\x0B";
    const std::string damages[] = {"", good.substr(0, good.size() - 1), hugeLength,
                                   StringStreamFormat::Encode(R"({"Coins":1.5})")};
    for (const std::string& damaged : damages) {
        Overwrite(damaged);
        EXPECT_EQ(CoinsAfterRestart(), startingCoins);
        SaveCoins(55);
        EXPECT_EQ(CoinsAfterRestart(), 55);
    }
    std::vector<std::string> kept;
    for (const std::string& path : Files::List(settings.dataFolder)) kept.push_back(*Files::Read(path));
    for (const std::string& damaged : damages) EXPECT_EQ(std::ranges::count(kept, damaged), 1);
}

TEST_F(SaveTest, AMissingFileIsMadeAgainUnderTheStoredId) {
    SaveManager::SetUserId("1234");
    EXPECT_EQ(CoinsAfterRestart(), startingCoins);
    SaveCoins(55);
    EXPECT_EQ(CoinsAfterRestart(), 55);
    EXPECT_TRUE(SaveManager::UserHasLocalData("1234"));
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
    Overwrite(StringStreamFormat::Encode(R"({"FBUserID":"../other","Coins":9})") + "left over from a longer save");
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
