/*
 * Plays turns on small hand-built boards and checks what boosters do, whether they come from a
 * tile, a queued ball, a bought pack or the surprise box. A test opens a board from JSON pieces,
 * shoots or broadcasts an event, then lets game time pass until the controller's state shows the
 * result. One table of effects drives two tests, so a tile and a loaded ball must give the same
 * outcome.
 */
#include "elements/boosters/booster_object.h"
#include "elements/boosters/surprise_box.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "flight/events.h"
#include "play/events.h"
#include "play/tricks/special_shots.h"
#include "play/tricks/tile_to_booster.h"
#include "tests/play/powers_test.h"

namespace glint {
namespace {

using enum BallType;
using testing::ElementsAre;

class BoostersTest : public PowersTest {
protected:
    // Hands the type straight to tileToBooster, so no tile has to be hit. The booster may take
    // time to join the queue; a test that counts them first waits on WaitingBoosters.
    static void Load(BallType type) { Controller().specialShotsManager->tileToBooster->Deliver(nullptr, type); }
    // One MortalObject besides the listed pieces is taken off, so a lone tile counts as 1 until it
    // is hit and 0 after. The cast comes first because an unsigned zero would wrap around.
    static int Standing() { return static_cast<int>(Scenes::FindAll<MortalObject>().size()) - 1; }

    void Undo() {
        Messenger::Broadcast(events::PowerUpSelected, PowerUpType::UNDO);
        Play("until UndoFinished\nwait 1");
    }
};

struct Effect {
    const char* tile;
    BallType booster, becomes;
    int balls = 1, multiplier = 1, blasts = 0;
};

class BoosterEffectTest : public BoostersTest, public testing::WithParamInterface<Effect> {
protected:
    void ShootAndCheck() {
        const Effect& effect = GetParam();
        Shoot();
        ASSERT_TRUE(Game().WaitUntil([] { return Controller().usedBoosters > 0; }, 2));
        Game().Wait(0.2f);
        EXPECT_EQ(BallInPlay()->type, effect.becomes);
        EXPECT_EQ(Controller().numBallsAlive, effect.balls);
        EXPECT_EQ(Controller().scoreMultiplier, effect.multiplier);
        // The type and counts above have to be read while the ball flies; blasts are counted once
        // no ball is left and a second has passed.
        Play("await ballsInPlay 0\nwait 1");
        EXPECT_EQ(Heard("BombExploded"), effect.blasts);
    }
};

TEST_P(BoosterEffectTest, ComesFromATileThatUndoBringsBack) {
    // Doubled braces come out of fmt as single ones, so the first case opens {"put":
    // "booster_fire", "at": [0.1, 11]}.
    Open(fmt::format(R"({{"put": "{}", "at": [0.1, 11]}})", GetParam().tile));
    ShootAndCheck();
    EXPECT_EQ(Standing(), 0);
    Undo();
    EXPECT_EQ(Standing(), 1);
    PlayTurn();
    EXPECT_EQ(Standing(), 0);
}

TEST_P(BoosterEffectTest, ComesFromABoosterBall) {
    Open(R"({"put": "blue", "at": [0.1, 11]})");
    Load(GetParam().booster);
    ShootAndCheck();
}

INSTANTIATE_TEST_SUITE_P(Each, BoosterEffectTest,
                         testing::Values(Effect{"booster_fire", FIRE, FIRE}, Effect{"booster_grow", GROWING, GROWING},
                                         Effect{"booster_gummy", GUMMY, GUMMY},
                                         Effect{"booster_double", DOUBLE_BALL, NORMAL, 2},
                                         Effect{"booster_points", SCORE_MULTIPLIER, SCORE_MULTIPLIER, 1, 2},
                                         Effect{"booster_shock", SHOCKWAVE, NORMAL, 1, 1, 1}),
                         [](const auto& test) { return test.param.tile; });

TEST_F(BoostersTest, ShockWavesChainAndSpareOnlyWhatIsOutOfReachOrNoConcernOfTheirs) {
    Open(R"({"put": "booster_shock", "points": [[0.1, 10], [-1.1, 10]]}, {"put": "booster_points", "at": [-1.1, 9]},
            {"put": "blue_ice", "at": [-2.3, 10]}, {"put": "booster_fire", "at": [-1.1, 11]},
            {"put": "blue", "at": [-4.5, 13]})");
    Shoot();
    ASSERT_TRUE(Game().WaitUntil([] { return Controller().usedBoosters > 0; }, 2));
    // With the ball gone, whatever falls from here on is the work of the shock waves.
    BallInPlay()->Die();
    Game().Wait(2);
    EXPECT_EQ(Heard("BombExploded"), 2);
    EXPECT_EQ(Controller().scoreMultiplier, 2);
    // Six pieces were placed and four are gone. Two blasts mean that the second shock tile went
    // off too, and the multiplier of 2 that the points tile was reached.
    EXPECT_EQ(Standing(), 2);
}

TEST_F(BoostersTest, FireJoinsGrowthAndThenReboundsFromEither) {
    Open(R"({"put": "booster_grow", "at": [0.1, 11.5]}, {"put": "booster_fire", "points": [[-4, 8], [4, 8]]})");
    Shoot();
    Game().Wait(0.4f);
    Throw({-4, 9.2f}, {0, -6}, 0.3f);
    EXPECT_EQ(BallInPlay()->type, GROWING_FIRE);
    Throw({4, 9.2f}, {0, -6}, 0.25f);
    // The growing ball used up the first fire tile and became GROWING_FIRE. The second tile stays,
    // and the ball thrown down at 6 comes back up from it.
    EXPECT_EQ(Standing(), 1);
    EXPECT_GT(BallInPlay()->RigidBody()->velocity.y, 0);
}

TEST_F(BoostersTest, BoosterBallsLeftAtTheWinPayABonusEach) {
    Open();
    Load(FIRE);
    Load(DOUBLE_BALL);
    Controller().cannon->ShootAll();
    ASSERT_TRUE(Game().WaitUntil([] { return WaitingBoosters().empty(); }, 5));
    EXPECT_EQ(Controller().cannon->RemainingBalls(), BALLS);
    EXPECT_EQ(Score(), 2 * ScoreManager::Points("misc", "remainingBoosterBonus"));
}

TEST_F(BoostersTest, TheBonusesOfBoosterBallsLeftComeByTheClockAtTheIdleFrameRate) {
    Open();
    constexpr int LEFT = BALLS - 1;
    for (int i = 0; i < LEFT; ++i) Load(FIRE);
    ASSERT_TRUE(Game().WaitUntil([] { return WaitingBoosters().size() == LEFT; }, 5));
    ASSERT_EQ(Time::TargetFrameRate(), 30);
    const int bonus = ScoreManager::Points("misc", "remainingBoosterBonus");
    const double start = Time::PreciseNow();
    Controller().cannon->ShootAll();
    // Stepping single frames lets the clock be read on the very frame of the last bonus. Five
    // bonuses, for example, have four gaps and so may take 1 second plus one frame.
    for (int frame = 0; frame < 200 && Score() < LEFT * bonus; ++frame) Game().Frame();
    ASSERT_EQ(Score(), LEFT * bonus);
    // A quarter of a second of game time apart, and the last on the frame that passes its due time.
    EXPECT_LE(Time::PreciseNow() - start, (LEFT - 1) * 0.25 + Time::Scale() / 30.0 + 1e-6);
}

TEST_F(BoostersTest, ABoughtPackOfBallsBringsItsBoosters) {
    Open();
    Controller().cannon->pool->RemoveBalls(BALLS);
    Messenger::Broadcast(events::CloseMoreBallsPopUp, true, 5, "continueMoreBalls5_1");
    Game().Wait(3);
    EXPECT_THAT(WaitingBoosters(), ElementsAre(FIRE));
}

TEST_F(BoostersTest, TheBoxSwallowsABallAndPaysAfterTwoMore) {
    Open(R"({"put": "surprise_box", "at": [0, 8], "with": {"maxUses": 1}})");
    const Ref<SurpriseBox> box = Scenes::FindFirst<SurpriseBox>();
    PlayTurn();
    EXPECT_FALSE(box->empty);
    EXPECT_EQ(Heard("BallInTheHole"), 0);
    Undo();
    EXPECT_TRUE(box->empty);
    EXPECT_FALSE(box->lid->IsActive());

    // The first turn feeds the box again and the next two count towards its payout. The check at
    // the head of the loop runs before each turn, so a booster that comes early fails it.
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_THAT(WaitingBoosters(), ElementsAre());
        PlayTurn();
    }
    Game().Wait(1);
    EXPECT_EQ(WaitingBoosters().size(), 1u);
    EXPECT_FALSE(Controller().cannon->locked);
    EXPECT_FALSE(box->IsAlive());
}

TEST_F(BoostersTest, TheBoxThrowsOutABallWithAPower) {
    Open(R"({"put": "surprise_box", "at": [0, 8]})");
    Load(FIRE);
    PlayTurn();
    EXPECT_TRUE(Scenes::FindFirst<SurpriseBox>()->empty);
    EXPECT_EQ(Heard("BallInTheHole"), 1);
}

}  // namespace
}  // namespace glint
