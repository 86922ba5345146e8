/*
 * Plays turns on boards of many level types, undoes them and compares the state before and after
 * as text. Describe writes that text, and Undo asks for the power-up and waits until it is done.
 * The parameterised test then strikes the goals until the level is won, to show that what was
 * restored still works. The other tests cover balls still in flight and the offer of an undo once
 * the last ball is spent.
 */
#include "elements/base/mortal_object.h"
#include "elements/covers/cover.h"
#include "elements/goals/troll.h"
#include "engine/host/preferences.h"
#include "engine/math/random.h"
#include "engine/scene/enum_names.h"
#include "flight/balls/ball.h"
#include "play/undo/undo_screen.h"
#include "tests/play/shell_test.h"
#include "ui/overlay/overlay.h"
#include "ui/screen/game_ui_controller.h"

namespace glint {
namespace {

/// Pegs of several kinds under the cannon, so that any shot changes something.
const std::string THICKET = R"({"put": "blue blue_ice blue+snow heap", "line": [[-4.5, 11], [4.5, 11]], "count": 8},
                               {"bricks": "blue blue_ice", "curve": [[2, 7], [3.5, 6.6], [5, 7.4]]})";
const std::string PLAIN_THICKET = R"({"put": "blue blue_ice", "line": [[-4.5, 11], [4.5, 11]], "count": 8})";

// The result begins with a comma, so it must follow another piece. The doubled braces are how fmt
// writes a single one: "torch" gives a piece that puts nine torches in a line at y = 9.
std::string RowOf(const std::string& kinds, int count = 9) {
    return fmt::format(R"(, {{"put": "{}", "line": [[-4.8, 9], [4.8, 9]], "count": {}}})", kinds, count);
}

class UndoTest : public ShellTest {
protected:
    /// All that an undo must bring back, one line to a thing.
    static std::string Describe() {
        std::string text = fmt::format("score {}, balls {}, goals {} of {}\n", Score(), Balls(),
                                       Controller().gameMode->GetRemainingGoals(), Controller().goals.size());
        // The lines follow the order of the search, so the texts match only if an undo keeps that
        // order too.
        for (const auto& element : Controller().Object()->GetAllInChildren<CollisionableObject>(Search::All)) {
            const auto mortal = element.As<MortalObject>();
            const auto troll = element.As<Troll>();
            // An element counts as alive only while its object is active, so one that is restored
            // but still hidden shows up as a difference. Two decimals of size forgive the tiny
            // error that an animation may leave.
            text += fmt::format("{}: alive {}, covered {}, hits {}, awake {}, size {:.2f}\n", element->Object()->Name(),
                                element->IsAlive() && element->Object()->IsActive(), element->IsCovered(),
                                mortal ? mortal->GetCurrentHits() : 0, troll && troll->isIlluminated,
                                element->Object()->LocalScale().x);
        }
        return text;
    }

    void Undo() {
        Messenger::Broadcast(events::PowerUpSelected, PowerUpType::UNDO);
        // The count is taken after the request has been sent, so this waits for an undo that
        // finishes in a later frame.
        ASSERT_TRUE(RunUntilBroadcast("UndoFinished"));
        // Gives what still moves a second to settle before the state is described.
        RunFor(1);
    }

    /// Strikes each goal in turn, until the level is won or that leads nowhere.
    bool StrikeEveryGoal() {
        // A goal gets at most one strike a round, so one with a cover or several hits to take
        // needs more than one round.
        for (int round = 0; round < 4; ++round) {
            // Walks over a copy, because a strike may change the controller's own list of goals.
            for (const Ref<SceneObject>& goal : std::vector(Controller().goals)) {
                const auto element = goal->Get<CollisionableObject>();
                if (Controller().GameWon || !element->IsAlive()) continue;
                const Ref<Ball> ball = Scenes::FindFirst<Ball>();
                // While an element is covered the strike goes to its cover, and only later ones
                // reach the element itself.
                element->IsCovered() ? element->cover->GetHit(ball, {}) : element->Hit(ball, {}, {}, 0);
                RunFor(0.3f);
            }
            // A win may follow the last strike with a delay, so each round waits for it before the
            // next begins.
            if (RunUntil([] { return Controller().GameWon; }, 3)) return true;
        }
        return false;
    }

    static UndoScreen& Offer() { return *Controller().uIController->undoScreen; }
    bool RunUntilOffered() {
        return RunUntil([] { return Offer().IsLive(); }, 20);
    }
};

struct Board {
    LevelType type;
    std::string pieces;
    // Stays empty for the types that need no extra value.
    std::optional<std::string> extra = {};
};

class UndoEveryTypeTest : public UndoTest, public testing::WithParamInterface<Board> {};

TEST_P(UndoEveryTypeTest, TakesBackEachTurnAndLeavesTheLevelWinnable) {
    // Open sets the name, type and balls but not this, so it has to be in place before the level
    // loads.
    Entry().extra = GetParam().extra;
    Open(GetParam().pieces, 5, GetParam().type);
    // A fixed seed gives the same shots on each run.
    RandomStream angles(7);
    // Guards against a test that passes without having tested anything: at least one shot has to
    // change the number of goals left.
    bool goalsChanged = false;
    for (int trial = 0; trial < 8; ++trial) {
        std::vector<std::string> before;
        const int goals = Controller().gameMode->GetRemainingGoals();
        for (int turn = 0; turn < 2; ++turn) {
            before.push_back(Describe());
            PlayTurn(angles.Range(50.f, 130.f));
            // Leaves time for a late win to show before it is ruled out.
            RunFor(4);
            ASSERT_FALSE(Controller().GameWon) << "the board is too easy for this test";
            goalsChanged |= Controller().gameMode->GetRemainingGoals() != goals;
        }
        // Goes back in reverse: after two turns, the first undo must match the state before the
        // second turn, and the next one the state before the first.
        for (; !before.empty(); before.pop_back()) {
            Undo();
            ASSERT_EQ(Describe(), before.back()) << "trial " << trial << ", back to turn " << before.size();
        }
        // Two turns and two undos must leave nothing more to take back, so the next trial starts
        // with all five balls again.
        EXPECT_FALSE(Controller().IsThereSomethingToUndo());
    }
    EXPECT_TRUE(goalsChanged) << "no shot reached a goal";
    EXPECT_TRUE(StrikeEveryGoal());
}

// The type's name becomes the name of the test, and GoogleTest needs those to be unique, so a type
// can be listed only once.
INSTANTIATE_TEST_SUITE_P(TypesThatOfferUndo, UndoEveryTypeTest,
                         testing::Values(Board{LevelType::COLORED, THICKET + RowOf("goal goal_ice")},
                                         Board{LevelType::TORCH, THICKET + RowOf("torch")},
                                         Board{LevelType::COLORED_AND_TORCH, THICKET + RowOf("goal torch")},
                                         Board{LevelType::TROLLS, THICKET + RowOf("troll")},
                                         Board{LevelType::TROLLS_CRYSTALS, THICKET + RowOf("crystal"), "1"},
                                         Board{LevelType::BUILD_A_SCULPTURE,
                                               PLAIN_THICKET +
                                                   R"(, {"put": "sculpture_1", "at": [0.4, 9.6], "size": [5, 1]})" +
                                                   RowOf("sculpture_2 sculpture_3 sculpture_4 sculpture_5", 4)},
                                         Board{LevelType::FIGHT_THE_FREEZING, PLAIN_THICKET + RowOf("blue+snow"), "2"},
                                         Board{LevelType::HOLES, PLAIN_THICKET, "42324"}),
                         [](const auto& test) { return std::string(EnumName(test.param.type)); });

TEST_F(UndoTest, BallsInFlightAreTakenBackWithoutScoring) {
    Open(THICKET + RowOf("goal"), 3);
    const std::string before = Describe();
    Fire(80);
    RunFor(0.6f);
    Fire(100);
    ASSERT_EQ(Controller().numBallsAlive, 2);

    // One undo takes back both shots, since neither ball had landed when the other was fired.
    Undo();
    EXPECT_EQ(Describe(), before);
    EXPECT_EQ(Controller().numBallsAlive, 0);
    // Counts the balls in the whole scene, so a ball left over from the flight would be noticed
    // even if the cannon is full.
    EXPECT_EQ(Scenes::FindAll<Ball>(Search::All).size(), 3u);
    // The cannon must still be able to fire and finish a turn after the undo.
    PlayTurn();
}

TEST_F(UndoTest, TheOfferIsFreeOnceThenPricedAndSkippingItLeadsToMoreBalls) {
    AppConfig::Instance()->UndoConfiguration = {.surfacingTimes = 3, .conditions = ""};
    SaveManager::User().SetCoins(100);
    // The goal stands far to the side, out of the way of a shot straight down, so the only ball is
    // spent without winning.
    Open(R"({"put": "goal", "at": [5, 12]})", 1);

    Fire();
    ASSERT_TRUE(RunUntilOffered());
    EXPECT_FALSE(Offer().skipButton->IsActive());
    Offer().Buy();
    ASSERT_TRUE(RunUntilBroadcast("UndoFinished"));
    EXPECT_EQ(SaveManager::User().Coins(), 100);

    // The undo has given the ball back, which lets a level of one ball be fired three times here.
    Fire();
    ASSERT_TRUE(RunUntilOffered());
    Offer().Buy();
    // A second press right after the first must not be charged again; the coins are checked
    // against a single price.
    Offer().Buy();
    ASSERT_TRUE(RunUntilBroadcast("UndoFinished"));
    EXPECT_EQ(SaveManager::User().Coins(), 100 - AppConfig::Instance()->VirtualInApps.ValueOr("undoPowerUp_2", 0));
    // Neither accepted offer may have led to the pop-up, so the one counted below comes from
    // skipping.
    EXPECT_EQ(CountBroadcasts("ShowMoreBallsPopUp"), 0);

    Fire();
    ASSERT_TRUE(RunUntilOffered());
    Offer().Skip();
    RunFor(2);
    EXPECT_EQ(CountBroadcasts("ShowMoreBallsPopUp"), 1);
    EXPECT_TRUE(Overlay::Instance()->IsShowed());
    EXPECT_FALSE(Offer().Object()->IsActive());
}

}  // namespace
}  // namespace glint
