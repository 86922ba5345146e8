/*
 * Plays through the shop keeper's wheel and chests as a player would, with scripts of clicks,
 * waits and expected texts, and calls the dialog directly where a press must come faster than a
 * click. Tests set the player's record and the tables of chances, prizes and prices first, then
 * open the dialog. Restarting the game reads the record back from the save, so checks made after
 * QuitAndReturn() show what was really kept.
 */
#include "core/config/app_config.h"
#include "core/player/save_manager.h"
#include "economy/wheel/brendle_popover.h"
#include "economy/wheel/wheel_manager.h"
#include "engine/host/application.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "tests/support/game_test.h"

namespace glint {
namespace {

class ShopKeeperTest : public GameTest {
protected:
    ShopKeeperTest() { Play("progress 8\nawait buttons Play\nclick Play\nawait buttons Wheel\nwait 2"); }

    static VelmoraUser& Player() { return SaveManager::User(); }
    static Ref<BrendlePopover> Dialog() { return Scenes::FindFirst<BrendlePopover>(); }

    void Open() { Play("click Wheel\nwait 1.2"); }
    // Marks both tutorials as done and sets the keys before the dialog opens, so that it opens
    // without leading the player.
    void OpenAsRegular(int keys) {
        Player().SetIntProgressPref("WheelSpinTutorial", 1);
        Player().SetIntProgressPref("WheelChestTutorial", 1);
        Player().SetKeys(keys);
        Open();
    }
    /// Afterwards the player record is what the save file held.
    void QuitAndReturn() { Play("restart\nawait buttons Play\nclick Play\nawait buttons Wheel\nwait 2"); }
    void ExpectCloses() { Play("key escape\nwait 1\nexpect no dialogs"); }

    // Replaces the whole list with one prize, which leaves the draw a single outcome.
    static void Stock(const char* chest, const char* prize, int quantity) {
        WheelManager::Instance()->WheelChests[chest].Elems = {{prize, 2, quantity}};
    }
    // Leaves one possible draw and empties the list of spins. Called before each spin, it decides
    // every result, while the numbers painted from the second tier stay as they are.
    static void RigWheel(int keys) {
        // The first tier is drawn from, and the second is painted on the wheel.
        WheelManager::Instance()->WheelTiers["Tier0"].Chances = {{keys, 1}};
        Player().SetStringUserPref("WheelSpins", "[]");
    }

    /// Goes by the picture, not by the dialog's table of angles.
    static std::string NumberUnderPointer() {
        const auto& numbers = Dialog()->wheelKeyNumbers;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // The wheel's parent does not turn with it, so this is where the number is seen. With
            // x before y, atan2 measures from straight up: (0, 1) gives 0 degrees, under the
            // pointer, and (1, 0) gives 90. The first two numbers have the narrower sections.
            const Vec3 place = Dialog()->wheel->Parent()->ToLocal(numbers[i]->Object()->Position());
            const float halfWidth = (i < 2 ? Dialog()->smallInterval : Dialog()->bigInterval) / 2;
            if (std::abs(glm::degrees(std::atan2(place.x, place.y))) < halfWidth) return numbers[i]->text;
        }
        return "";
    }
};

TEST_F(ShopKeeperTest, TheFirstVisitLeadsThroughSpinAndGoldChestAndSurvivesQuitting) {
    Open();
    // Neither Escape nor Close may end the first visit, or there would be no Spin left to click.
    Play(R"(
        expect texts Welcome, traveller! Spin my wheel and win some keys.
        key escape
        click Close
        click Spin
        wait 1)");
    QuitAndReturn();
    EXPECT_EQ(Player().Keys(), 12);

    Stock("gold", "Coins", 100);
    Open();
    // The click on Wood must do nothing here. Gold alone is paid for, so 12 - 10 = 2 keys remain
    // at the end.
    Play(R"(
        expect texts What luck! That is enough keys for the gold chest.
        expect no buttons BuySpin
        click Wood
        click Gold
        await buttons Collect
        wait 0.5
        click Collect
        await texts Come back later. I will keep a free spin for you!
        wait 0.5)");
    ExpectCloses();
    QuitAndReturn();
    EXPECT_EQ(Player().Keys(), 2);
    EXPECT_EQ(Player().Coins(), 200);
    Open();
    ExpectCloses();
}

TEST_F(ShopKeeperTest, APlayerWhoIsQuickerThanTheTutorialIsStillLedOn) {
    Play("click Wheel");
    // Spins before the welcome has been shown, without the wait in Open(), so the tutorial has to
    // skip that step and go on to the chest.
    Dialog()->Spin();
    Play(R"(
        wait 2
        expect no texts Welcome, traveller! Spin my wheel and win some keys.
        await texts What luck! That is enough keys for the gold chest.
        wait 1)");
    const Ref<SceneObject> gold = Dialog()->GoldChest;
    // The area is in the chest's own coordinates, so the finger's position is brought into them
    // first.
    const Vec3 finger = gold->ToLocal(Dialog()->handPushParticles->Position());
    EXPECT_TRUE(gold->Get<Widget>()->Area().Contains(Vec2(finger)));
}

TEST_F(ShopKeeperTest, ATutorialThatCannotAffordGoldLetsThePlayerGo) {
    // Two keys fall short of the 10 that gold costs, so the tutorial must not hold the player,
    // neither now nor at the next visit.
    RigWheel(2);
    Open();
    Play("click Spin\nwait 1");
    EXPECT_EQ(Player().Keys(), 0);
    ExpectCloses();
    Open();
    ExpectCloses();
}

TEST_F(ShopKeeperTest, ACountWithoutASectionStillEndsTheSpin) {
    RigWheel(7);
    OpenAsRegular(0);
    // With no section for 7 to stop on, the result must show within a second, and the next spin
    // must be on offer.
    Play("click Spin\nwait 1\nexpect texts 7\nexpect buttons BuySpin");
    ExpectCloses();
}

TEST_F(ShopKeeperTest, EachSpinComesDueInTheOpenDialogAndStopsOnWhatWasDrawn) {
    OpenAsRegular(0);
    int total = 0;
    // RigWheel() changes the chances of Tier0 only, so the list walked here stays whole.
    for (const WheelTierChance& chance : WheelManager::Instance()->WheelTiers.at("Tier1").Chances) {
        RigWheel(chance.NumKeys);
        // Escape in mid-spin must not close the dialog, which is still read below. Moving the
        // clock on then makes the next free spin due without reopening it.
        Play("click Spin\nwait 2\nkey escape\nwait 7.5\nexpect no buttons Spin");
        EXPECT_EQ(NumberUnderPointer(), std::to_string(chance.NumKeys));
        EXPECT_EQ(Dialog()->keyNumberBalance->text, std::to_string(total += chance.NumKeys));
        Play("clock 36000\nwait 1.5\nexpect no buttons BuySpin");
    }
    for (const Ref<Image> image : Dialog()->wheel->GetAllInChildren<Image>()) EXPECT_EQ(image->color, Color::White());
    QuitAndReturn();
    EXPECT_EQ(Player().Keys(), total);
}

TEST_F(ShopKeeperTest, TheStallFitsInTheWindowAtEveryShape) {
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {1920, 1080}, {2560, 1080}, {1600, 1000}}) {
        // Set before the restart, so that the game comes up in the new size.
        settings.width = width;
        settings.height = height;
        QuitAndReturn();
        OpenAsRegular(0);
        Play("wait 1");
        // The awning is the top of the stall, and its fringes may reach past the frame at the sides.
        for (const char* part : {"Awning", "Frame"}) {
            for (const Vec3& corner : Dialog()->Panel->Find(part)->Get<Widget>()->WorldCorners()) {
                const Vec3 pixel = Camera::Main()->WorldToScreen(corner);
                const std::string where = fmt::format("{} at {}x{}", part, width, height);
                EXPECT_GE(pixel.y, 0) << where;
                EXPECT_LE(pixel.y, Screen::Height()) << where;
                // Compared as a string, since == on two character pointers would compare addresses
                // and not the text.
                if (part == std::string("Awning")) continue;
                EXPECT_GE(pixel.x, 0) << where;
                EXPECT_LE(pixel.x, Screen::Width()) << where;
            }
        }
        ExpectCloses();
    }
}

TEST_F(ShopKeeperTest, ABoughtSpinIsPaidOnceAndKeptAndNeedsTheCoins) {
    const int price = AppConfig::Instance()->VirtualInApps.at("wheelSpin");
    Player().SetWheelTime(AppConfig::Instance()->TotalSecondsFromBaseDate());
    // Enough for one spin and a single coin short of two. At a price of 50, say, 99 coins become
    // 49, and the second press right after the first must neither charge again nor lose the spin.
    Player().SetCoins(2 * price - 1);
    OpenAsRegular(0);
    Play("click BuySpin");
    Dialog()->BuySpin();
    QuitAndReturn();
    EXPECT_EQ(Player().Coins(), price - 1);

    Open();
    Play("click Spin\nawait buttons BuySpin\nwait 0.5\nclick BuySpin\nwait 1\nexpect dialogs AlertsLoadingPopover");
    QuitAndReturn();
    EXPECT_EQ(Player().Coins(), price - 1);
    EXPECT_FALSE(WheelManager::Instance()->SpinAvailable());
}

TEST_F(ShopKeeperTest, EachChestShowsAndSavesItsPrize) {
    Stock("wood", "Lives", 2);
    Stock("silver", "SuperAimPowerUps", 2);
    Stock("gold", "Coins", 70);
    // The cost of wood, silver and gold, with 2 keys to spare, too few for the wood chest tried at
    // the end.
    OpenAsRegular(3 + 6 + 10 + 2);
    // With full lives, two more are paid as coins.
    for (const auto& [chest, text] :
         {std::pair{"Wood", "Coins × 20"}, {"Silver", "Super Aim × 2"}, {"Gold", "Coins × 70"}}) {
        Play(fmt::format("click {}\nawait buttons Collect\nwait 0.5\nexpect texts You won {}!", chest, text));
        Play("key escape\nclick Collect\nwait 1");
    }
    Play("click Wood\nwait 4\nexpect no buttons Collect");
    QuitAndReturn();
    EXPECT_EQ(Player().Keys(), 2);
    // 20 coins for the lives and 70 from gold, on top of the 100 the player had.
    EXPECT_EQ(Player().Coins(), 190);
    EXPECT_EQ(Player().PowerUps(PowerUpType::SUPER_AIM), 5);
}

TEST_F(ShopKeeperTest, NoOrderOfPressesLosesOrDoublesAnything) {
    // Everything is counted in keys: a spin costs 4 and gives 4, and a chest gives as many undos as it costs.
    constexpr int KEYS_A_SPIN = 4;
    AppConfig::Instance()->VirtualInApps["wheelSpin"] = KEYS_A_SPIN;
    for (const char* tier : {"Tier0", "Tier1"}) WheelManager::Instance()->WheelTiers[tier].Chances = {{KEYS_A_SPIN, 1}};
    const char* chests[] = {"wood", "silver", "gold"};
    for (const char* chest : chests)
        Stock(chest, "UndoPowerUps", WheelManager::Instance()->WheelChests[chest].KeysCost);
    Player().SetCoins(1000);
    OpenAsRegular(30);
    // What the player owns, with a spin not yet used counted at its price. Each press may only
    // move value: buying turns 4 coins into a spin, spinning turns it into 4 keys, and a chest
    // turns its cost into undos. The sum must hold right after each call, even while the wheel
    // still turns.
    const auto worth = [] {
        return Player().Coins() + Player().Keys() + Player().PowerUps(PowerUpType::UNDO) +
               (WheelManager::Instance()->SpinAvailable() ? KEYS_A_SPIN : 0);
    };
    const int before = worth();

    // A fixed seed repeats the same presses on each run, so a failure can be replayed.
    RandomStream random(7);
    for (int press = 0; press < 600; ++press) {
        switch (random.Range(0, 5)) {
            case 0: Dialog()->Spin(); break;
            case 1: Dialog()->BuySpin(); break;
            case 2: Dialog()->OpenChest(random.Pick(chests)); break;
            case 3: Dialog()->Collect(); break;
            default: Game().Wait(random.Range(0.f, 2.f));
        }
        ASSERT_EQ(worth(), before);
    }
    // The sum would also hold if no press did anything, so these two make sure that spins were
    // bought and chests opened.
    EXPECT_LT(Player().Coins(), 1000);
    EXPECT_GT(Player().PowerUps(PowerUpType::UNDO), 30);
    // Lets a running spin or chest finish and collects a prize still on show, so that the dialog
    // is free to close.
    Play("wait 10");
    Dialog()->Collect();
    Play("wait 1");
    ExpectCloses();
}

}  // namespace
}  // namespace glint
