/*
 * Presses the power-up buttons in the real game and checks what each press costs, what it does to
 * the cannon or the board, and whether the bar is free again afterwards. A test calls Open, or
 * Prepare and then Enter when something has to be changed before the level loads. Results are read
 * from the player's stock, the balls waiting in the cannon and the events heard, which are
 * recorded only from the end of Enter on. Every power-up starts with a stock of three, so an
 * expected 2 means one charge.
 */
#include "core/config/app_config.h"
#include "elements/base/mortal_object.h"
#include "engine/math/random.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "flight/cannon/trajectory_drawer.h"
#include "play/events.h"
#include "play/power_ups/draggable_bomb.h"
#include "play/power_ups/power_ups_buttons_manager.h"
#include "play/power_ups/power_ups_manager.h"
#include "tests/play/powers_test.h"

namespace glint {
namespace {

using enum PowerUpType;
using testing::ElementsAre;

class PowerUpBarTest : public PowersTest {
protected:
    static PowerUpsButtonsManager& Bar() { return *Scenes::FindFirst<PowerUpsButtonsManager>(); }
    static bool Armed() { return Controller().cannon->drawer->superAim; }
    static Ref<DraggableBomb> Sun() { return Scenes::FindFirst<DraggableBomb>(); }
    static Vec2 Pixel(Vec2 point) { return Camera::Main()->WorldToScreen({point, 0}); }

    /// How far the pixels in the middle half of a button lie from grey, on average, from 0 to 255.
    static float Colourfulness(const Bitmap& seen, const PowerUpButton& button) {
        const Ref<Widget> widget = button.Object()->Get<Widget>();
        const Ref<Canvas> canvas = widget->RootCanvas();
        // The box starts inside out, so the first corner sets all four sides.
        Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Vec3& corner : widget->WorldCorners()) {
            area.min = glm::min(area.min, canvas->WorldToScreen(corner));
            area.max = glm::max(area.max, canvas->WorldToScreen(corner));
        }
        const Vec2 quarter = area.Size() / 4.f;
        float sum = 0;
        int count = 0;
        for (int y = static_cast<int>(area.min.y + quarter.y); y < static_cast<int>(area.max.y - quarter.y); ++y) {
            for (int x = static_cast<int>(area.min.x + quarter.x); x < static_cast<int>(area.max.x - quarter.x); ++x) {
                // The namespace is needed because the fixture's own Pixel function hides the type.
                const glint::Pixel& pixel = seen.At(x, y);
                // Grey has equal channels and gives 0; a pixel of 200, 150, 50 gives 150.
                sum += std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b});
                ++count;
            }
        }
        // Without this, a button off the screen or too small would yield 0 and pass for grey.
        EXPECT_GT(count, 100);
        return count > 0 ? sum / static_cast<float>(count) : 0;
    }
};

TEST_F(PowerUpBarTest, SuperAimIsChargedExactlyWhenAShotHasIt) {
    Open();
    Play("click SuperAim");
    // This shot leaves before the aim has arrived, so it costs nothing and the aim is kept for the
    // next one.
    Shoot();
    ASSERT_FALSE(Armed());
    EXPECT_EQ(Owned(SUPER_AIM), 3);
    ASSERT_TRUE(Game().WaitUntil(Armed, 5));

    Play("click SuperAim");
    EXPECT_FALSE(Armed());
    PlayTurn();
    EXPECT_EQ(Owned(SUPER_AIM), 3);

    // While the aim is still arriving, the press on Fireball is ignored. Once armed, the same
    // press works, and the next shot uses up one of each.
    Play("click SuperAim\nclick Fireball");
    EXPECT_EQ(Owned(FIREBALL), 3);
    ASSERT_TRUE(Game().WaitUntil(Armed, 5));
    Play("click Fireball\nwait 3");
    EXPECT_THAT(WaitingBoosters(), ElementsAre(BallType::FIRE));
    PlayTurn();
    Play("restart\nawait scene Castle_Zone_Water");
    EXPECT_EQ(Owned(SUPER_AIM), 2);
    EXPECT_EQ(Owned(FIREBALL), 2);
}

TEST_F(PowerUpBarTest, SuperAimAlsoArrivesAtTheLowestQuality) {
    Prepare("");
    // The quality is lowered between Prepare and Enter, so that the level is already loaded with
    // it.
    AppConfig::Instance()->Quality = QualityLevel::LOWEST;
    Enter();
    Play("click SuperAim");
    EXPECT_TRUE(Game().WaitUntil(Armed, 5));
}

TEST_F(PowerUpBarTest, ThePackFillsTheNormalBallsThatThereAre) {
    using enum BallType;
    Open();
    Play("click BoostersPack\nwait 3");
    EXPECT_THAT(WaitingBoosters(), testing::UnorderedElementsAre(GROWING, FIRE, DOUBLE_BALL, SCORE_MULTIPLIER));
    // Four of the six balls are boosters by now, so the second pack finds only two to fill. It is
    // still charged in full, and with no normal ball left the button goes away.
    Play("click BoostersPack\nwait 3\nexpect no buttons BoostersPack");
    EXPECT_EQ(WaitingBoosters().size(), 6u);
    EXPECT_EQ(Owned(BOOSTERS_PACK), 1);
    PlayTurn();
}

TEST_F(PowerUpBarTest, TheSunBlastIsPlacedByHandAndChargedForItsOwnBlast) {
    Open(R"({"put": "blue", "points": [[0, 10], [-4, 9], [-5, 9]]})");
    Play("click SunBlast\nuntil BombAdded\nwait 0.5\nclick SunBlast\nwait 0.5");
    EXPECT_FALSE(Sun());

    Play("click SunBlast\nuntil BombAdded\nwait 0.5");
    // A blast that is not the sun's own must neither remove the sun nor charge for it.
    Messenger::Broadcast(events::BombExploded);
    Game().Hold(Pixel({0, 10}), 1);
    Game().Drag(Pixel({0, 10}), Pixel({1, 10}), 0.3f);
    Game().Wait(0.2f);
    // The tap lies too close to the wall, so the sun stops one radius away from it.
    Game().Tap(Pixel({-5.8f, 9}));
    Game().Wait(0.2f);
    ASSERT_TRUE(Sun());
    EXPECT_NEAR(Sun()->Object()->Position().x, Controller().GameBounds().min.x + Sun()->radius, 0.01f);
    EXPECT_EQ(Owned(SUN_BLAST), 3);

    Game().Tap(Pixel({-4.2f, 9}));
    // Once the sun has been placed, the button sets it off instead of putting it away. The pegs at
    // -4 and -5 break; the one at 0 and the walled-in goal remain, and no ball is spent.
    Play("click SunBlast\nwait 1.5");
    EXPECT_EQ(Owned(SUN_BLAST), 2);
    EXPECT_EQ(Scenes::FindAll<MortalObject>().size(), 2u);
    EXPECT_EQ(Controller().cannon->RemainingBalls(), BALLS);
    PlayTurn();
}

TEST_F(PowerUpBarTest, ASunBlastCanWinTheLevel) {
    Open();
    Play("click SunBlast\nuntil BombAdded\nwait 0.5");
    // The first tap moves the sun beside the goal and the second, on the sun itself, sets it off.
    for (int tap = 0; tap < 2; ++tap) {
        Game().Tap(Pixel({4.5f, 13}));
        Game().Wait(0.3f);
    }
    Play("await dialogs");
    EXPECT_TRUE(Controller().GameWon);
    EXPECT_EQ(Owned(SUN_BLAST), 2);
}

TEST_F(PowerUpBarTest, AnEmptyButtonSellsAndSurvivesARefusal) {
    Open();
    const int price = PowerUpsManager::Price(FIREBALL);
    // Taking nine from three leaves zero, not a debt: the one bought later is used at once and the
    // stock is 0 again.
    PowerUpsManager::Instance()->AddPowerUp(FIREBALL, -9);
    EXPECT_EQ(Bar().fireballButton->price->text, std::to_string(price));
    // One coin too few is refused with a dialog, while the exact price is enough.
    SaveManager::User().SetCoins(price - 1);
    Play("click Fireball\nwait 1\nexpect dialogs\nkey escape\nwait 1");

    SaveManager::User().SetCoins(price);
    Play("click Fireball\nwait 3");
    EXPECT_THAT(WaitingBoosters(), ElementsAre(BallType::FIRE));
    EXPECT_EQ(SaveManager::User().Coins(), 0);
    EXPECT_EQ(Owned(FIREBALL), 0);
}

TEST_F(PowerUpBarTest, ALockedButtonOnlyExplainsItself) {
    Prepare("", 0);
    Enter(0);
    Play("click SuperAim\nwait 1\nexpect texts This power-up unlocks at level 2.");
    EXPECT_EQ(Heard("SuperAimSelected"), 0);
    EXPECT_FALSE(PowerUpButton::oneButtonActiveAtThisTime());
}

TEST_F(PowerUpBarTest, ALockedButtonIsPlainlyGreyAndAnOpenOneKeepsItsColours) {
    // Super aim is open from the second level on; the first has no lesson to dim the bar.
    Prepare("", 2);
    Enter(0);
    const Bitmap seen = Game().Look();
    EXPECT_GT(Colourfulness(seen, *Bar().superAimButton), 20);
    for (const Ref<PowerUpButton>& locked : {Bar().fireballButton, Bar().boostersPackButton, Bar().sunBlastButton}) {
        ASSERT_FALSE(locked->IsAvailable());
        EXPECT_LT(Colourfulness(seen, *locked), 1) << locked->Object()->Name();
    }
}

TEST_F(PowerUpBarTest, TheUndoButtonTakesATurnBackAndIsChargedForIt) {
    Open(R"({"put": "blue", "line": [[0, 10], [0, 7]], "count": 4})");
    const auto balls = [] { return Controller().cannon->RemainingBalls(); };
    // Pressed while it has nothing to take back, it is greyed out and stays unselected.
    const auto press = [this] {
        Game().Tap(Pixel(Scenes::Find("UndoPowerUp")->Position()));
        Game().Wait(1);
    };
    press();
    EXPECT_EQ(Heard("PowerUpSelected"), 0);

    PlayTurn();
    ASSERT_GT(Score(), 0);
    ASSERT_EQ(balls(), BALLS - 1);
    Play("click UndoPowerUp\nuntil UndoFinished 10\nwait 1");
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(balls(), BALLS);
    EXPECT_EQ(Owned(UNDO), 2);
    EXPECT_FALSE(PowerUpButton::oneButtonActiveAtThisTime());
    // The only turn has already been taken back, so this press must not start a second undo.
    press();
    EXPECT_EQ(Heard("UndoFinished"), 1);

    PlayTurn();
    Play("restart\nawait scene Castle_Zone_Water");
    EXPECT_EQ(Owned(UNDO), 2);
}

TEST_F(PowerUpBarTest, RandomPlayNeverLeavesTheBarOrTheCannonStuck) {
    Prepare(
        R"({"put": "blue booster_shock blue booster_double bumper", "at": [0, 9.5], "grid": [9, 3], "spacing": 1.2})");
    // Sixty balls outlast the 120 moves, about half of which are taps on the board, and the coins
    // let empty buttons go on selling.
    Level::Instance()->GetLevel(LESSONS + 1, LevelIndex::MAIN_PATH)->balls = 60;
    SaveManager::User().SetCoins(100000);
    Enter();
    const char* const buttons[] = {"SuperAim", "Fireball", "BoostersPack", "SunBlast", "UndoPowerUp"};
    RandomStream dice(7);
    for (int move = 0; move < 120; ++move) {
        Game().Tap(dice.Value() < 0.5f ? Pixel(Scenes::Find(dice.Pick(buttons))->Position())
                                       : Pixel({dice.Range(-4.f, 1.f), dice.Range(7.f, 11.f)}));
        // The uneven waits let taps land in the middle of the animations of earlier ones. The
        // fixed seed repeats the same moves on every run.
        Game().Wait(dice.Range(0.f, 0.8f));
    }
    Game().Wait(15);
    // A sun may still be waiting to be placed, which would keep its button active.
    if (Bar().sunBlastButton->active) Play("click SunBlast\nwait 0.5");
    // Shows that the random taps really used power-ups, so the checks below mean something.
    EXPECT_GT(Controller().powerupsUsed, 10);
    EXPECT_FALSE(PowerUpButton::oneButtonActiveAtThisTime());
    Shoot();
}

}  // namespace
}  // namespace glint
