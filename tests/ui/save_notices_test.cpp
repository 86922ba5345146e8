/*
 * Damages files or makes writes fail, then checks what the player is told, in which language and
 * how often. The usual course is to spoil something on disk, restart the game or save, wait for
 * the alert and read it through Shown. Faults come either from real files replaced in the data
 * folder or from a hook that returns an error code for chosen paths. Most tests also check the
 * silence afterwards: a loss already told must not be told again.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "core/player/save_manager.h"
#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "tests/support/game_test.h"
#include "tutorials/level/landscape_tutorials_manager.h"
#include "ui/dialogs/alerts_loading_popover.h"

namespace glint {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class SaveNoticesTest : public GameTest {
protected:
    // The hook belongs to Files and not to one test, so it is removed here even when an assertion
    // ends a test early.
    ~SaveNoticesTest() override { Files::SetFaultHook({}); }

    // Joins title, text and place with bars, so that one comparison can span two of them. The
    // alert must already be in the scene, which is why the tests await it first.
    std::string Shown() {
        const Ref<AlertsLoadingPopover> alerts = Scenes::FindFirst<AlertsLoadingPopover>();
        return alerts->noticeTitle->text + "|" + alerts->noticeText->text + "|" + alerts->noticeWhere->text;
    }

    const std::string save = settings.dataFolder + "/UserData_Anonymous.dat";
};

TEST_F(SaveNoticesTest, ASaveThatCannotBeReadIsToldOnTheMapInThePlayersLanguage) {
    settings.language = SystemLanguage::German;
    Play("progress 3");
    // The backup is spoilt along with the save, so neither of the two can be read.
    for (const std::string& path : {save, save + ".bak"}) ASSERT_TRUE(Files::Replace(path, "not a save"));
    Play("restart\nawait dialogs AlertsLoadingPopover\nexpect scene Castle_Zone_Water");
    EXPECT_THAT(Shown(), HasSubstr("Spielstand beschädigt|Dein Spielstand konnte nicht gelesen werden"));
    EXPECT_THAT(Shown(), HasSubstr("|" + settings.dataFolder +
                                   "/\nUserData_Anonymous.dat.damaged\nUserData_Anonymous.dat.bak.damaged"));
    // The damaged save is kept under a new name with its content unchanged.
    EXPECT_EQ(Files::Read(save + ".damaged"), "not a save");
    Play("click Ok\nwait 1\nexpect no dialogs AlertsLoadingPopover\nrestart\nwait 3\nexpect no dialogs");
}

TEST_F(SaveNoticesTest, AFailingSaveIsToldOnceAndNotAgainWhenSavesWorkOnceMore) {
    Play("progress 3\nwait 3");
    // Fails writes of the save alone, by the ending of its temporary file. Zero means no fault, so
    // the preferences are still written.
    Files::SetFaultHook([](WriteStep, const std::string& path) { return path.ends_with(".dat.new") ? ENOSPC : 0; });
    SaveManager::Instance()->SaveUser();
    Play("await dialogs AlertsLoadingPopover");
    EXPECT_THAT(Shown(), HasSubstr("Not saved|Your progress cannot be saved: the disk is full."));
    // Nothing was set aside, so the place is the bare folder with no file names after it.
    EXPECT_THAT(Shown(), ::testing::EndsWith("|" + settings.dataFolder + "/"));
    Play("click Ok\nwait 1");
    // This save fails like the one before but must stay silent, and so must the working save
    // further down.
    SaveManager::Instance()->SaveUser();
    Files::SetFaultHook({});
    Play("wait 1\nexpect no dialogs AlertsLoadingPopover");
    SaveManager::Instance()->SaveUser();
    Play("wait 1\nexpect no dialogs AlertsLoadingPopover");
}

TEST_F(SaveNoticesTest, PreferencesThatCannotBeReadAreToldOnceWhenNoCopyCanBeTakenUp) {
    settings.language = SystemLanguage::Spanish;
    const std::string prefs = settings.dataFolder + "/prefs.json", copy = prefs + ".bak";
    struct Case {
        std::optional<std::string> file, copy;
        // The cases run in one folder, so the names of kept files go on counting. The first case
        // leaves prefs.json.damaged, so the second keeps its file as prefs.json.damaged2. A null
        // pointer stands for the case in which the copy is taken up and nothing is told.
        const char* kept;
    };
    // Without a good copy the settings are back to their defaults, and only then is the player told.
    const Case cases[] = {
        {"{", "[2]", "prefs.json.damaged\nprefs.json.bak.damaged"},
        {"{", std::nullopt, "prefs.json.damaged2"},
        {std::nullopt, "\"music\"", "prefs.json.bak.damaged2"},
        {"{", "{\"MusicOff\": 1}", nullptr},
    };
    Play("progress 3\nwait 1");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kept ? each.kept : "a good copy");
        Play("restart\nwait 1");
        // No text means that the file is absent. Both are deleted first, since the previous case
        // may have left them; a failed deletion is ignored because there may be nothing to delete.
        for (const auto& [path, text] : {std::pair{prefs, each.file}, std::pair{copy, each.copy}}) {
            (void)Files::Delete(path);
            if (text) {
                ASSERT_TRUE(Files::Replace(path, *text));
            }
        }
        if (!each.kept) {
            Play("restart\nwait 3\nexpect no dialogs");
            continue;
        }
        Play("restart\nawait dialogs AlertsLoadingPopover\nexpect scene Castle_Zone_Water");
        // Compared as a whole, so a file name too many or too few in the list of kept files fails
        // as well.
        EXPECT_EQ(Shown(),
                  "Ajustes perdidos|No se pudieron leer tus ajustes, así que volvieron a los de siempre: "
                  "revisa la música y los sonidos. Los ajustes dañados se guardaron aquí:|" +
                      settings.dataFolder + "/\n" + each.kept);
        // Told once for each loss: the settings are whole again after it.
        Play("click Ok\nwait 1\nexpect no dialogs AlertsLoadingPopover\nrestart\nwait 3\nexpect no dialogs");
    }
}

/// Each kind of failure that a write may meet, told in a language of its own, for the save and for the preferences.
TEST_F(SaveNoticesTest, TheReasonForAFailingWriteIsInThePlayersLanguage) {
    // The file ending decides which of the two writes fails. EBUSY and ENAMETOOLONG are told in
    // general words about a system error, while the other codes name their cause.
    struct Case {
        int error;
        const char* file;
        SystemLanguage language;
        const char* reason;
    };
    const Case cases[] = {
        {ENOSPC, ".dat.new", SystemLanguage::Spanish, "el disco está lleno"},
        {EROFS, "prefs.json.new", SystemLanguage::German, "der Ordner ist schreibgeschützt"},
        {EACCES, ".dat.new", SystemLanguage::Russian, "игре нельзя писать в эту папку"},
        {ENOTDIR, "prefs.json.new", SystemLanguage::Spanish, "hay un archivo donde debería estar la carpeta del juego"},
        {EISDIR, ".dat.new", SystemLanguage::French, "un dossier se trouve là où devrait être le fichier du jeu"},
        {ENOENT, ".dat.new", SystemLanguage::Japanese, "フォルダーがなく、作ることもできません"},
        {EIO, "prefs.json.new", SystemLanguage::German, "der Speicher konnte nicht gelesen oder beschrieben werden"},
        {EBUSY, ".dat.new", SystemLanguage::Korean, "쓰는 중에 시스템 오류가 났어요"},
        {ENAMETOOLONG, ".dat.new", SystemLanguage::English, "the system reported an error while writing"},
    };
    ExpectError("Cannot write");
    Play("progress 3\nwait 3");
    for (const Case& each : cases) {
        SCOPED_TRACE(WriteOutcome{each.error}.Reason());
        settings.language = each.language;
        // The write error is allowed anew in each round, after the restart.
        Play("restart\nwait 3\nallow Cannot write");
        // The hook holds its own copy of the case and so does not depend on the loop variable.
        Files::SetFaultHook(
            [each](WriteStep, const std::string& path) { return path.ends_with(each.file) ? each.error : 0; });
        // Raising the number changes the preferences in each round, so there is something new to
        // write. The save is asked for as well, and the hook lets just one of the two fail.
        Preferences::SetInt("boots", Preferences::GetInt("boots") + 1);
        SaveManager::Instance()->SaveUser();
        Play("await dialogs AlertsLoadingPopover");
        EXPECT_THAT(Shown(), HasSubstr(each.reason));
        // The reason used for the trace must not reach the player, not even in English, where the
        // wording differs too.
        EXPECT_THAT(Shown(), Not(HasSubstr(WriteOutcome{each.error}.Reason())));
        Files::SetFaultHook({});
    }
}

/// A plain file where the data folder should be hides the save and the settings: the player is told once, in their own
/// words, that their progress could not be read, and nothing more while saves wait. Once the folder is back within
/// the run, the next save takes the old record up.
TEST_F(SaveNoticesTest, AHiddenSaveIsToldInThePlayersLanguageAndTakenUpOnceItCanBeRead) {
    struct Case {
        SystemLanguage language;
        const char* told;
    };
    const Case cases[] = {
        {SystemLanguage::Spanish,
         "Partida sin leer|No se pudo leer tu progreso: hay un archivo donde debería estar la carpeta del juego."},
        {SystemLanguage::Russian,
         "Сохранение не прочитано|Не удалось прочитать твой прогресс: на месте папки игры лежит файл."},
        {SystemLanguage::Japanese,
         "データを読めません|進行データを読みこめません：ゲームのフォルダーがあるべき場所にファイルがあります。"},
    };
    Play("progress 3\nwait 1");
    const int won = SaveManager::User().MaxLevel();
    // With no level won, the zero expected below while the save is hidden would prove nothing.
    ASSERT_GT(won, 0);
    const std::string folder = settings.dataFolder;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.told);
        settings.language = each.language;
        // The real folder is only moved aside, so its files survive. The plain file put at its
        // path makes every path below it fail with ENOTDIR.
        std::filesystem::rename(folder, folder + ".away");
        ASSERT_TRUE(Files::Replace(folder, "not a folder"));
        Play("restart\nawait dialogs AlertsLoadingPopover");
        EXPECT_THAT(Shown(), HasSubstr(each.told));
        EXPECT_THAT(Shown(), ::testing::EndsWith("|" + folder + "/"));
        EXPECT_THAT(Shown(), Not(HasSubstr("Not a directory")));
        Play("click Ok\nwait 1");
        // The progress is still hidden at this point, so this save has to wait, and without a
        // second notice.
        SaveManager::Instance()->SaveUser();
        Play("wait 1\nexpect no dialogs AlertsLoadingPopover");
        EXPECT_EQ(SaveManager::User().MaxLevel(), 0);

        // The plain file has to go first, because a folder cannot be renamed onto a file.
        ASSERT_TRUE(Files::Delete(folder));
        std::filesystem::rename(folder + ".away", folder);
        // The game holds zero levels at this moment. The save must take up the record found on
        // disk and not write the empty progress over it, and the restart below confirms that the
        // record is still there.
        SaveManager::Instance()->SaveUser();
        EXPECT_EQ(SaveManager::User().MaxLevel(), won);
        Play("wait 1\nexpect no dialogs AlertsLoadingPopover\nrestart\nwait 3\nexpect no dialogs");
        EXPECT_EQ(SaveManager::User().MaxLevel(), won);
    }
}

/// A first start on a save that cannot be read opens level zero, whose first lesson lifts the cannon over its
/// darkening while the notice is up. The notice hides the lesson's caption meanwhile.
TEST_F(SaveNoticesTest, ANoticeIsDrawnOverWhatALessonLifts) {
    // Written before the first script, so the game meets the damaged save at its very first start.
    ASSERT_TRUE(Files::Replace(save, "not a save"));
    Play("await dialogs AlertsLoadingPopover");
    ASSERT_TRUE(Game().WaitUntil(
        [] {
            // The lesson may not exist yet while the game is starting, hence the null check before
            // its caption is read.
            const auto lesson = Scenes::FindFirst<LandscapeTutorialsManager>();
            return lesson && lesson->tutorialInfoText->text == "Drag left and right to aim the cannon.";
        },
        60));
    Play("expect no texts Drag left and right to aim the cannon.");
    const Ref<AlertsLoadingPopover> alerts = Scenes::FindFirst<AlertsLoadingPopover>();
    // The list runs in drawing order, so whatever comes later is painted over what comes before.
    const std::vector<Drawable*> order = Drawable::InOrder(Camera::Main()->MakeView());
    const auto notice = std::ranges::find(order, alerts->Object()->Get<Canvas>().Get());
    ASSERT_NE(notice, order.end());
    // Climbs from a drawable through its parents. It belongs to the notice if the alert's object
    // is on the way up, and does not if the climb runs out of parents.
    const auto partOfTheNotice = [&](const Drawable* drawable) {
        for (Ref<SceneObject> object = drawable->Object(); object; object = object->Parent()) {
            if (object == alerts->Object()) return true;
        }
        return false;
    };
    // What comes after the notice's canvas may only be its own content. A cannon lifted above it
    // by the lesson would turn up here and be named in the failure.
    for (auto later = notice + 1; later != order.end(); ++later) {
        EXPECT_TRUE(partOfTheNotice(*later)) << (*later)->Object()->Name() << " is drawn over the notice";
    }
}

}  // namespace
}  // namespace glint
