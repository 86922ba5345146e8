#include <gmock/gmock.h>

#include <cerrno>

#include "core/player/save_manager.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/label.h"
#include "tests/support/game_test.h"
#include "ui/dialogs/alerts_loading_popover.h"

namespace glint {
namespace {

using ::testing::HasSubstr;

class SaveNoticesTest : public GameTest {
protected:
    ~SaveNoticesTest() override { Files::SetFaultHook({}); }

    std::string Shown() {
        const Ref<AlertsLoadingPopover> alerts = Scenes::FindFirst<AlertsLoadingPopover>();
        return alerts->noticeTitle->text + "|" + alerts->noticeText->text + "|" + alerts->noticeWhere->text;
    }

    const std::string save = settings.dataFolder + "/UserData_Anonymous.dat";
};

TEST_F(SaveNoticesTest, ASaveThatCannotBeReadIsToldOnTheMapInThePlayersLanguage) {
    settings.language = SystemLanguage::German;
    Play("progress 3");
    for (const std::string& path : {save, save + ".bak"}) ASSERT_TRUE(Files::Replace(path, "not a save"));
    Play("restart\nawait dialogs AlertsLoadingPopover\nexpect scene Castle_Zone_Water");
    EXPECT_THAT(Shown(), HasSubstr("Spielstand beschädigt|Dein Spielstand konnte nicht gelesen werden"));
    EXPECT_THAT(Shown(), HasSubstr("|" + settings.dataFolder +
                                   "/\nUserData_Anonymous.dat.damaged\nUserData_Anonymous.dat.bak.damaged"));
    EXPECT_EQ(Files::Read(save + ".damaged"), "not a save");
    Play("click Ok\nwait 1\nexpect no dialogs AlertsLoadingPopover\nrestart\nwait 3\nexpect no dialogs");
}

TEST_F(SaveNoticesTest, AFailingSaveIsToldOnceAndNotAgainWhenSavesWorkOnceMore) {
    Play("progress 3\nwait 3");
    Files::SetFaultHook([](WriteStep, const std::string& path) { return path.ends_with(".dat.new") ? ENOSPC : 0; });
    SaveManager::Instance()->SaveUser();
    Play("await dialogs AlertsLoadingPopover");
    EXPECT_THAT(Shown(), HasSubstr("Not saved|Your progress cannot be saved: the disk is full."));
    EXPECT_THAT(Shown(), ::testing::EndsWith("|" + settings.dataFolder + "/"));
    Play("click Ok\nwait 1");
    SaveManager::Instance()->SaveUser();
    Files::SetFaultHook({});
    Play("wait 1\nexpect no dialogs AlertsLoadingPopover");
    SaveManager::Instance()->SaveUser();
    Play("wait 1\nexpect no dialogs AlertsLoadingPopover");
}

TEST_F(SaveNoticesTest, TheReasonForAFailingSaveIsInThePlayersLanguageWhereTheGameKnowsIt) {
    settings.language = SystemLanguage::German;
    Play("progress 3\nwait 3");
    for (const auto& [error, reason] :
         {std::pair{EROFS, "der Ordner ist schreibgeschützt."}, std::pair{EIO, "Input/output error."}}) {
        Files::SetFaultHook(
            [error](WriteStep, const std::string& path) { return path.ends_with(".dat.new") ? error : 0; });
        Play("restart\nwait 3");
        SaveManager::Instance()->SaveUser();
        Play("await dialogs AlertsLoadingPopover");
        EXPECT_THAT(Shown(), HasSubstr(std::string("Dein Spielstand kann nicht gespeichert werden: ") + reason));
        Files::SetFaultHook({});
    }
}

}  // namespace
}  // namespace glint
