#include <gmock/gmock.h>

#include <cerrno>

#include "core/player/save_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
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

/// A first start on a save that cannot be read opens level zero, whose first lesson lifts the cannon over its
/// darkening while the notice is up.
TEST_F(SaveNoticesTest, ANoticeIsDrawnOverWhatALessonLifts) {
    ASSERT_TRUE(Files::Replace(save, "not a save"));
    Play("await dialogs AlertsLoadingPopover\nawait texts Drag left and right to aim the cannon.");
    const Ref<AlertsLoadingPopover> alerts = Scenes::FindFirst<AlertsLoadingPopover>();
    const std::vector<Drawable*> order = Drawable::InOrder(Camera::Main()->MakeView());
    const auto notice = std::ranges::find(order, alerts->Object()->Get<Canvas>().Get());
    ASSERT_NE(notice, order.end());
    const auto partOfTheNotice = [&](const Drawable* drawable) {
        for (Ref<SceneObject> object = drawable->Object(); object; object = object->Parent()) {
            if (object == alerts->Object()) return true;
        }
        return false;
    };
    for (auto later = notice + 1; later != order.end(); ++later) {
        EXPECT_TRUE(partOfTheNotice(*later)) << (*later)->Object()->Name() << " is drawn over the notice";
    }
}

}  // namespace
}  // namespace glint
