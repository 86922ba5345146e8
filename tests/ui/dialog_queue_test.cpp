/*
 * Tests how dialogs, alerts and the dimming behind them take turns, and how the back key and the
 * sound switches behave. The tests enter a level or the map, cause dialogs through scripted clicks
 * and keys, direct calls or broadcast messages, and let time pass with Play so that queued
 * requests and fades can run. They then check what is on show, whether the screen is still dimmed
 * and which callbacks ran. The last test opens nothing and inspects the animators of dialog and
 * screen templates.
 */
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "tests/ui/level_screen_test.h"
#include "tools/playtest/game_state.h"

namespace glint {
namespace {

using DialogQueueTest = LevelScreenTest;

TEST_F(DialogQueueTest, HeldRequestsOpenOneAtATimeAndInOrder) {
    EnterLevel();
    std::string opened;
    // Three requests are made before any time passes, so two of them have to be held. Each
    // callback copies its letter, since the loop variable is gone by the time a held one runs.
    for (const char name : {'a', 'b', 'c'}) UIController::PopoverAction(true, [&, name] { opened += name; }, {});
    // A request with no value does not queue: its dash is expected right after the a, ahead of the
    // held b and c.
    UIController::PopoverAction(std::nullopt, [&] { opened += '-'; }, {});
    for (const char* expected : {"a-", "a-b", "a-bc"}) {
        Play("wait 1");
        EXPECT_EQ(opened, expected);
        EXPECT_TRUE(Dimmed());
        // Passing false ends the current dialog's turn and lets the next request in, so the text
        // grows from a- to a-b to a-bc. After the third release nothing is held and the dimming
        // must go.
        UIController::PopoverAction(false, {}, {});
    }
    Play("wait 1");
    EXPECT_FALSE(Dimmed());
}

TEST_F(DialogQueueTest, ShowingDuringAFadeOutCallsItOff) {
    EnterLevel();
    const auto hidden = Count("OverlayHidden");
    Overlay::Instance()->Show();
    Overlay::Instance()->Hide();
    // Hiding again during the fade must not leave a second fade-out that the later Show fails to
    // call off.
    Overlay::Instance()->Hide();
    Play("wait 0.1");
    Overlay::Instance()->Show();
    Play("wait 1");
    EXPECT_TRUE(Dimmed());
    EXPECT_EQ(*hidden, 0);
}

TEST_F(DialogQueueTest, MessagesWaitTheirTurnAndKeepTheirOwnCallbacks) {
    EnterLevel();
    std::string ran;
    Messenger::Broadcast(
        events::ShowConfirmationMessage, "Sure?", [&] { ran += 'y'; }, nullptr);
    // A text that starts with _ok is answered with an Ok button, where the plain message after it
    // has Accept.
    Messenger::Broadcast(events::ShowMessage, "_okFirst", nullptr);
    Messenger::Broadcast(events::ShowMessage, "Second", [&] { ran += '2'; });
    Play("wait 1\nclick Dismiss\nawait texts First\nwait 1\nexpect no buttons Accept\nclick Ok");
    Play("await texts Second\nwait 1\nexpect no buttons Ok\nclick Accept\nawait no dialogs");
    // Dismissing the question must not run its y, and the message closed with Ok has no callback,
    // so the 2 of the last message stands alone.
    EXPECT_EQ(ran, "2");
}

TEST_F(DialogQueueTest, AnAlertTakesTheBackKeyFromTheDialogBeneath) {
    EnterLevel();
    Play("click Pause\nwait 1");
    Messenger::Broadcast(events::ShowGenericLoading);
    // The loading alert has no button and must swallow the key. That the pause dialog survived it
    // shows at the end, when Resume can be pressed again.
    Play("wait 1\nkey escape\nwait 1\nexpect no buttons");
    Messenger::Broadcast(events::ShowMessage, "Done", nullptr);
    Play("wait 1\nexpect texts Done\nkey escape\nwait 1\nexpect no texts Done\nexpect buttons Resume");
}

TEST_F(DialogQueueTest, TheBackKeyAtAnyPaceNeverStrandsTheDimming) {
    EnterLevel();
    for (const float pause : {0.f, 0.05f, 0.15f, 0.3f}) {
        Play(fmt::format("click Pause\nwait 0.6\nclick About\nwait {}", pause));
        for (int i = 0; i < 5; ++i) Play(fmt::format("key escape\nwait {}", pause));
        // With nothing open the back key brings up the pause dialog, so five presses may end with
        // a dialog on show. The loop closes what is left, and its check for a dialog fails if the
        // screen is dimmed with none open, rather than pressing on forever.
        Play("wait 1");
        while (Dimmed()) Play("expect dialogs\nkey escape\nwait 1");
        Play("expect no dialogs");
    }
}

// One press closes the dialog on top and nothing else: neither the one beneath, nor the pause, nor the quit dialog.
TEST_F(DialogQueueTest, OnePressOfTheBackKeyClosesOnlyTheTopmostDialog) {
    constexpr const char* IN_LEVEL = "progress 6\nlevel 0 5\nwait 6";
    constexpr const char* ON_MAP = "progress 6\nwait 8";
    // There is no wait at the end, so that the goal card can still be caught as it appears.
    constexpr const char* AT_LEVEL_START = "progress 6\nlevel 0 5";
    struct Case {
        const char* where;
        const char* open;
        // Puts a message over whatever is open, and the press must then close the message alone.
        bool alert = false;
        // The dialog that must still be up after the press, or null if none may be.
        const char* left = nullptr;
        // The goal card goes by itself a little after 1.75 s, so it is tried before that.
        float settle = 1.5f, closing = 2;
        // What is left stays up, and nothing opens over it.
        bool keeps = false;
    };
    const Case cases[] = {
        {IN_LEVEL, "dialog LivesPopover"},
        {IN_LEVEL, "dialog CoinsShop"},
        {IN_LEVEL, "dialog SettingsPopoverLandscape"},
        {IN_LEVEL, "dialog HowToPlayPopover", false, "SettingsPopoverLandscape"},
        {IN_LEVEL, "dialog AboutTheGamePopover", false, "SettingsPopoverLandscape"},
        {IN_LEVEL, "dialog SettingsPopoverLandscape\nwait 1\ndialog LivesPopover", false, "SettingsPopoverLandscape"},
        {IN_LEVEL, "wait 0", true},
        {IN_LEVEL, "dialog SettingsPopoverLandscape", true, "SettingsPopoverLandscape"},
        {AT_LEVEL_START, "await dialogs GoalReminder", false, nullptr, 0.3f, 0.6f},
        {AT_LEVEL_START, "await dialogs GoalReminder", true, "GoalReminder", 0.3f, 0.6f},
        {IN_LEVEL, "dialog Touch3DPopover"},
        {IN_LEVEL, "dialog ReplayKitPopover"},
        {ON_MAP, "dialog LivesPopover"},
        {ON_MAP, "dialog CoinsShop"},
        {ON_MAP, "dialog LevelPopoverMap"},
        {ON_MAP, "dialog QuitPopover"},
        {ON_MAP, "dialog SettingsPopoverMap"},
        {ON_MAP, "dialog HowToPlayPopover", false, "SettingsPopoverMap"},
        {ON_MAP, "dialog AboutTheGamePopover", false, "SettingsPopoverMap"},
        {ON_MAP, "dialog LevelPopoverMap\nwait 1\ndialog LivesPopover", false, "LevelPopoverMap"},
        {ON_MAP, "wait 0", true},
        {ON_MAP, "dialog QuitPopover", true, "QuitPopover"},
        {ON_MAP, "dialog PowerupUnlockedPopUp"},
        {ON_MAP, "dialog PreLevelPurchasePopover"},
        {ON_MAP, "dialog BonusPopover"},
        {ON_MAP, "dialog SpecialOfferPopover"},
        {ON_MAP, "dialog RoadblockPopover"},
        // During the wheel's lessons the wheel keeps the key to itself.
        {ON_MAP, "dialog BrendlePopover", false, "BrendlePopover", 1.5f, 2, true},
    };
    const auto run = [this](const Case& each) {
        Play(fmt::format("{}\n{}\nwait {}", each.where, each.open, each.settle));
        if (each.alert) {
            Messenger::Broadcast(events::ShowMessage, "Saved", nullptr);
            Play(fmt::format("wait {}\nexpect texts Saved", each.settle));
        }
        // The goal card's short times keep the check ahead of its own departure: with an alert,
        // 0.3 + 0.3 + 0.6 makes 1.2 s, and without one 0.9 s, both under 1.75 s.
        Play(fmt::format("key escape\nwait {}", each.closing));
        if (each.alert) Play("expect no texts Saved");
        if (!each.left) return Play("expect no dialogs");
        if (each.keeps) {
            Play(fmt::format("expect dialogs {}", each.left));
            // The script's check passes if the named dialog is among those up, so the whole list
            // is compared to catch an extra one. Throwing reports it like a failed script line.
            if (DialogsOnShow() != std::vector<std::string>{each.left}) throw PlaytestFailure("another dialog came up");
            return;
        }
        // A second press must close the dialog that was left, which shows that it has the key
        // again.
        Play(fmt::format("expect dialogs {}\nkey escape\nwait 2\nexpect no dialogs", each.left));
    };
    for (const Case& each : cases) {
        // A failed case is reported with its scripts and the remaining cases still run.
        EXPECT_NO_THROW(run(each)) << each.where << " / " << each.open << (each.alert ? " / alert" : "");
    }
}

TEST_F(DialogQueueTest, TheSoundSwitchesAreRememberedAcrossARestart) {
    EnterLevel();
    // Music is switched once and ends off, Sounds twice and ends on, so a restart that reset both
    // or silenced both would be noticed.
    Play("click Pause\nwait 1\nclick Music\nclick Sounds\nclick Sounds");
    Play("restart\nwait 1\nlevel 0 1\nwait 5\nclick Pause\nwait 1");
    EXPECT_TRUE(SoundManager::Instance()->musicOff);
    EXPECT_TRUE(Scenes::Find("Music/Off"));
    EXPECT_FALSE(Scenes::Find("Sounds/Off"));
}

TEST_F(DialogQueueTest, EveryAnimatorFindsWhatItMoves) {
    EnterLevel(QualityLevel::HIGH);
    for (const char* path : {"Popovers/AboutTheGamePopover", "Popovers/AlertsLoadingPopover", "Popovers/BonusPopover",
                             "Popovers/LevelPopoverLandscape", "Popovers/LevelPopoverMap", "Popovers/QuitPopover",
                             "Popovers/RateAppPopover", "Popovers/ReplayKitPopover", "Popovers/SettingsPopoverMap",
                             "Overlay/WinterPanel", "Overlay/SummerPanel", "Shell/Screen"}) {
        // The prototype is inspected without opening the dialog, and the search takes in inactive
        // objects too.
        for (const auto& animator : Template::Load(path).Prototype()->GetAllInChildren<Animator>(Search::All)) {
            EXPECT_EQ(animator->Problems(), std::vector<std::string>()) << path;
        }
    }
}

}  // namespace
}  // namespace glint
