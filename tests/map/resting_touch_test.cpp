#include <span>

#include "core/bus/messenger.h"
#include "engine/widgets/scroll_view.h"
#include "map/chests/treasure_chest.h"
#include "map/events.h"
#include "map/screen/map_ui_controller.h"
#include "map/scroll/map_drag_linear.h"
#include "play/dialogs/popover.h"
#include "tests/map/map_test.h"
#include "tools/playtest/game_state.h"
#include "ui/events.h"

namespace glint {
namespace {

using RestingTouchTest = MapTest;

bool Covered() { return MapUIController::IsDialogUp() || UIController::IsDialogUp(); }

// A finger that rests on a level's button as something comes up over the map and goes again: with nothing over it,
// its release there would open the level and its move, also after a long hold, would scroll the map.
TEST_F(RestingTouchTest, AFingerRestingOnTheMapAsADialogComesAndGoesNeitherOpensALevelNorScrolls) {
    EnterMap(20, [] {
        for (const char* lesson : {"WheelSpinTutorial", "WheelChestTutorial"}) Player().SetIntProgressPref(lesson, 1);
        Win(1, 19), Win(2, 19), Win(3, 19), Preferences::DeleteKey("LastLevelWon");
    });
    Play("wait 3");
    const std::vector<Clickable> buttons = Clickables();
    const auto level = std::ranges::find(buttons, std::string("Level 21"), &Clickable::name);
    ASSERT_NE(level, buttons.end());

    struct Cover {
        const char* name;
        std::function<void()> open;
        /// What closes it when the back key alone is not enough at first; it opens only once.
        const char* close = nullptr;
    };
    const auto template_ = [this](const char* name) { return [this, name] { Play(fmt::format("dialog {}", name)); }; };
    std::vector<Cover> covers = {
        {"quit dialog", [this] { Play("key escape"); }},
        {"alert", [] { Messenger::Broadcast(events::ShowMessage, std::string("_okSaved."), nullptr); }},
        {"level dialog",
         [] {
             Messenger::Broadcast(events::LevelSelected, LevelIndex{Node(20)->number, 0});
         }},
        // It has no dialog of its own at first: the map dims only after a moment.
        {"chest", [] { Scenes::Find("Chest 19")->Get<TreasureChest>()->OnClick(true); },
         "await buttons Collect\nkey escape\nuntil TreasureChestHidden"},
    };
    for (const char* name : {"SettingsPopoverMap", "BrendlePopover", "CoinsShop", "LivesPopover", "AboutTheGamePopover",
                             "PowerupUnlockedPopUp", "RoadblockPopover", "HowToPlayPopover"}) {
        covers.push_back({name, template_(name)});
    }
    struct Rest {
        const char *name, *after;
    };
    const Rest rests[] = {{"then lifted", "release"},
                          {"then moved", "move 0.5 0.95 0.4\nrelease"},
                          {"then held and moved", "wait 1\nmove 0.5 0.1 0.4\nrelease"}};

    const float scroll = MapDragLinear::Instance->scrollRect->NormalizedPosition();
    for (const Cover& cover : covers) {
        for (const Rest& rest : cover.close ? std::span(rests + 1, 1) : std::span(rests)) {
            SCOPED_TRACE(fmt::format("a finger resting as the {} comes and goes, {}", cover.name, rest.name));
            const float camera = CameraZ();
            Game().Press(level->pixel);
            cover.open();
            ASSERT_TRUE(Game().WaitUntil(Covered, 5));
            // At once, as a player may, so that the finger is still quick enough to tap.
            if (cover.close) Play(cover.close);
            for (int tries = 0; tries < 20 && Covered(); ++tries) {
                Play("key escape");
                Game().WaitUntil([] { return !Covered(); }, 0.3f);
            }
            ASSERT_FALSE(Covered());
            Play(fmt::format("{}\nwait 1", rest.after));
            EXPECT_FALSE(Covered());
            EXPECT_NEAR(CameraZ(), camera, 0.01f);
            // Whatever it may have opened closes, and the map goes back.
            for (int tries = 0; tries < 6 && Covered(); ++tries) Play("key escape\nwait 1");
            MapDragLinear::Instance->scrollRect->SetNormalizedPosition(scroll);
            Play("wait 1");
        }
    }
    // A finger that flings the map as something comes up over it: the map stops where the finger was taken, and
    // coasts on neither under the cover nor after it.
    const auto fling = [this] { Play("press 0.5 0.3\nmove 0.5 0.6 0.15"); };
    for (const Cover& cover : covers) {
        // The chest has been opened.
        if (cover.close) continue;
        SCOPED_TRACE(fmt::format("a fling as the {} comes up", cover.name));
        fling();
        cover.open();
        ASSERT_TRUE(Game().WaitUntil(Covered, 5));
        const float camera = CameraZ();
        Play("wait 1");
        EXPECT_NEAR(CameraZ(), camera, 0.01f);
        for (int tries = 0; tries < 20 && Covered(); ++tries) {
            Play("key escape");
            Game().WaitUntil([] { return !Covered(); }, 0.3f);
        }
        ASSERT_FALSE(Covered());
        Play("move 0.5 0.9 0.2\nrelease\nwait 1");
        EXPECT_NEAR(CameraZ(), camera, 0.01f);
        MapDragLinear::Instance->scrollRect->SetNormalizedPosition(scroll);
        Play("wait 1");
    }
    {
        // With nothing over the map the same fling throws it on.
        fling();
        Play("wait 0.05");
        const float camera = CameraZ();
        Play("release\nwait 1");
        EXPECT_GT(std::abs(CameraZ() - camera), 0.5f);
        MapDragLinear::Instance->scrollRect->SetNormalizedPosition(scroll);
        Play("wait 1");
    }
    // A finger that drags a dialog's list as an alert comes up over the dialog: the list stops, and neither follows
    // the finger under the alert nor coasts on.
    const char* const name = "HowToPlayPopover";
    for (const Rest& rest : rests) {
        SCOPED_TRACE(
            fmt::format("a finger dragging the list of the {} as an alert comes and goes, {}", name, rest.name));
        Play(fmt::format("dialog {}\nwait 1", name));
        const Ref<ScrollView> list = Scenes::Find(name)->Get<Popover>()->scrollRect;
        ASSERT_TRUE(list);
        Play("press 0.5 0.7\nmove 0.5 0.55 0.1");
        Messenger::Broadcast(events::ShowMessage, std::string("_okSaved."), nullptr);
        Play("wait 0.5");
        const float stopped = list->NormalizedPosition();
        Play("move 0.5 0.3 0.3\nwait 0.5");
        EXPECT_FLOAT_EQ(list->NormalizedPosition(), stopped);
        Play("key escape\nwait 1");
        Play(fmt::format("{}\nwait 1", rest.after));
        EXPECT_FLOAT_EQ(list->NormalizedPosition(), stopped);
        for (int tries = 0; tries < 6 && Covered(); ++tries) Play("key escape\nwait 1");
    }
    // With nothing over the map the same finger opens the level.
    Game().Press(level->pixel);
    Play("release\nawait dialogs LevelPopoverMap");
}

}  // namespace
}  // namespace glint
