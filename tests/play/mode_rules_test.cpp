// The finer points of the game modes' rules.
#include "core/bus/messenger.h"
#include "elements/bodies/troll_gem.h"
#include "elements/candidates/goal_candidate.h"
#include "elements/candidates/powerup_candidate.h"
#include "elements/covers/cover.h"
#include "elements/creatures/flurrik.h"
#include "elements/events.h"
#include "elements/goals/building_object.h"
#include "elements/goals/troll.h"
#include "elements/holes/hole_cover.h"
#include "elements/movement/movements.h"
#include "elements/undo/caretaker.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "flight/balls/ball.h"
#include "flight/cannon/cannon.h"
#include "flight/curves/spline.h"
#include "flight/events.h"
#include "play/events.h"
#include "play/modes/random_goals.h"
#include "play/modes/shot_credits.h"
#include "play/scoring/score_manager.h"
#include "play/tricks/special_shots.h"
#include "play/tricks/tile_to_booster.h"
#include "tests/play/mode_test.h"

namespace glint {

namespace {

using enum LevelType;

// Elements are mostly hit directly instead of being aimed at, so each rule is tested on a known
// goal. Goal indices follow the order of the controller's goals, and an index past the end throws.
class ModeRulesTest : public ModeTest {
protected:
    template <class Kind = CollisionableObject>
    static Ref<Kind> Goal(int index) {
        return Controller().goals.at(index)->Get<Kind>();
    }
    /// Waits long enough for the next hit to count as a new one.
    void Hit(Ref<CollisionableObject> element) {
        // The ball is whichever one the scene finds first; it only stands in as the one that hit,
        // and nothing is fired.
        element->Hit(Scenes::FindFirst<Ball>(), element->Object()->Position2D(), {0, -5}, 0);
        Play("wait 1.2");
    }
    // What is saved here is the state that Undo goes back to, so a test calls it just before the
    // hits it wants taken back.
    static void BeginTurn() { Controller().Get<Caretaker>()->SaveMementos(); }
    void Undo() {
        Messenger::Broadcast(events::PowerUpSelected, PowerUpType::UNDO);
        Play("until UndoFinished\nwait 1.2");
    }
    void UseBoard(const std::string& level, std::string_view pieces) {
        // This must run before Enter, which loads the level. The doubled braces come out as single
        // ones, while the braces inside pieces are left as they are, because it is an argument and
        // not part of the format.
        WriteAsset("levels/" + level + ".json", fmt::format(R"({{"format": "level", "pieces": [{}]}})", pieces));
    }
};

TEST_F(ModeRulesTest, AToughTileCountsAtItsLastHitAndWeighsOnTheUndoOffer) {
    UseBoard("mode_colored", R"({"put": "goal_ice goal goal", "points": [[-3, 9], [2, 9], [4, 9]]})");
    Enter(COLORED);
    const auto tough = Goal(0), second = Goal(1);
    Hit(second);
    BeginTurn();
    // Three hits are still needed, two for the ice and one for the last goal, which is too many
    // for one move. One goal of three is done, so 2/3 is left, rounded to 67.
    EXPECT_FALSE(Mode().CanWinInOneMove());
    EXPECT_EQ(Mode().GetRemainingGoalsPercentage(), 67);

    Hit(tough);
    EXPECT_EQ(Counter(), "1/3");
    BeginTurn();
    // Two goals remain, but the tough one now needs a single hit. Two hits in all are within one
    // move's reach.
    EXPECT_TRUE(Mode().CanWinInOneMove());
    Hit(tough);
    EXPECT_EQ(Counter(), "2/3");
    Undo();
    EXPECT_EQ(Counter(), "1/3");
    // One hit finishes the tile again, which shows that undo brought it back half broken, as it
    // was at the last BeginTurn, and not whole.
    Hit(tough);
    EXPECT_EQ(Counter(), "2/3");
}

TEST_F(ModeRulesTest, TrollsMustBeAwakeTogether) {
    Enter(TROLLS);
    // A second hit puts a troll back to sleep: troll 0 wakes (1/2), sleeps (0/2), then troll 1
    // wakes alone (1/2). Only the hit after the loop has both awake at once.
    for (const auto& [troll, counter] : {std::pair{0, "1/2"}, {0, "0/2"}, {1, "1/2"}}) {
        Hit(Goal(troll));
        EXPECT_EQ(Counter(), counter);
        EXPECT_FALSE(GameMode::GameWon());
    }
    Hit(Goal(0));
    EXPECT_TRUE(Controller().GameWon);
}

TEST_F(ModeRulesTest, ACrystalCountsOnceAndTooFewLeftLose) {
    Enter(TROLLS_CRYSTALS);
    for (const int crystal : {0, 0, 1}) Hit(Goal(crystal));
    EXPECT_EQ(Counter(), "2/3");
    // This is not the counter's complement: the counter lacks one of three, yet two is expected
    // here. The first crystal lost after that is bearable and the second is not.
    EXPECT_EQ(Mode().GetRemainingGoals(), 2);
    Messenger::Broadcast(events::TrollCrystalDestroyed);
    EXPECT_FALSE(Controller().GameLost);
    Messenger::Broadcast(events::TrollCrystalDestroyed);
    EXPECT_TRUE(Controller().GameLost);
}

TEST_F(ModeRulesTest, AWrongOrderRestartsTheSculptureAndUndoBringsItBack) {
    Enter(BUILD_A_SCULPTURE);
    // Draws the pieces in goal order, '#' for one that stands and '.' for one that does not, so
    // that the counter and the picture are compared in one string.
    const auto standing = [] {
        std::string pieces;
        for (int i = 0; i < 3; ++i) pieces += Goal<BuildingObject>(i)->HasPiece() ? '#' : '.';
        return pieces;
    };
    Hit(Goal(0));
    BeginTurn();
    // Goal 2 comes too early after goal 0. Piece 0 falls and, after the next hit, piece 1 stands
    // alone with a count of one. The undo returns to the turn's start with piece 0 standing, from
    // where 1 and 2 complete the order.
    Hit(Goal(2));
    Hit(Goal(1));
    EXPECT_EQ(Counter() + standing(), "1/3.#.");
    Undo();
    EXPECT_EQ(Counter() + standing(), "1/3#..");
    Hit(Goal(1));
    Hit(Goal(2));
    EXPECT_TRUE(Controller().GameWon);
}

TEST_F(ModeRulesTest, GemsGetTheirColoursEvenlyAndFallingOnesHoldTheOfferBack) {
    // Mirroring gives two pegs and a gem on each side. Each gem sits at x 2.4, midway between pegs
    // at 2.15 and 2.65, and half a unit above them, so it rests there until they are broken.
    UseBoard("mode_hearts", R"({"put": "blue", "points": [[2.15, 12], [2.65, 12]], "mirror": "x"},
                               {"put": "gem", "points": [[2.4, 12.5]], "mirror": "x"})");
    Enter(DROP_HEART, [](LevelData& level) { level.balls = 1; });
    const auto look = [](int gem) { return Controller().goals[gem]->GetInChildren<SpriteRenderer>()->sprite; };
    EXPECT_NE(look(0), look(1));

    ASSERT_TRUE(Fire(Game()));
    // The pegs are broken only once the last ball is far below them, so that it leaves play while
    // the gems are still falling.
    ASSERT_TRUE(Game().WaitUntil(
        [] { return Controller().ballsAlive.size() == 1 && Controller().ballsAlive[0]->Object()->Position().y < 5; },
        10));
    for (const auto& peg : Scenes::FindWithTag("Level")->GetAllInChildren<MortalObject>()) peg->HitWithoutBall();
    Play("await ballsInPlay 0\nexpect won false\nawait won true");
    // A negative frame means that the event was never broadcast. With the only ball gone, the
    // offer would have been due if the falling gems had not held it back.
    EXPECT_LT(Game().LastBroadcastFrame("ShowMoreBallsPopUp"), 0);
}

TEST_F(ModeRulesTest, GemsStandStillDuringTheOffer) {
    Enter(DROP_HEART, [](LevelData& level) { level.balls = 1; });
    Miss();
    Play("await buttons Decline");
    // A kinematic body is not moved by gravity, so no gem can drop while the player decides.
    // Closing the pop-up hands the gems back to the physics.
    EXPECT_TRUE(Goal<Body>(0)->kinematic);
    Messenger::Broadcast(events::CloseMoreBallsPopUp, true, 5, "");
    EXPECT_FALSE(Goal<Body>(0)->kinematic);
}

TEST_F(ModeRulesTest, AMissBringsABlizzardThatUndoTakesAway) {
    Enter(FIGHT_THE_FREEZING);
    Miss();
    Play("wait 2");
    // The miss added two goals to the four of the board. After the undo the snow covers are
    // counted as well, so that none stays behind uncounted.
    EXPECT_EQ(Counter(), "0/6");
    Undo();
    EXPECT_EQ(Counter(), "0/4");
    EXPECT_EQ(Scenes::FindAll<SnowCover>().size(), 4u);

    ASSERT_TRUE(Fire(Game()));
    Play("wait 0.5");
    // The cover is hit while the ball is still in play, so the shot is no miss: the total stays at
    // four and no blizzard follows.
    Goal(0)->cover->GetHit(Controller().ballsAlive.at(0), {});
    Play("await ballsInPlay 0\nwait 3");
    EXPECT_EQ(Counter(), "1/4");
}

TEST_F(ModeRulesTest, AShotIsJudgedOnceHoweverItsBallsSplitAndChange) {
    Enter(COLORED);
    const auto balls = Scenes::FindAll<Ball>(Search::All);
    ASSERT_GE(balls.size(), 3u);
    const Ref<Ball> fired = balls[0], twin = balls[1], converted = balls[2];

    // The number is the stage at which the credit is given: 0 before the split, 1 to the twin, 2
    // to the converted ball, and -1 for none at all. Every stage starts with fresh credits.
    for (const int creditedAt : {0, 1, 2, -1}) {
        SCOPED_TRACE(creditedAt);
        ShotCredits credits;
        if (creditedAt == 0) credits.Credit(fired);
        credits.Duplicate(fired, twin);
        if (creditedAt == 1) credits.Credit(twin);
        credits.Convert(fired, converted);
        if (creditedAt == 2) credits.Credit(converted);
        // The first ball to end is never in vain, since its twin is still flying. The last one
        // gives the verdict for the whole shot, whichever of the balls earned the credit.
        EXPECT_FALSE(credits.EndsInVain(converted));
        EXPECT_EQ(credits.EndsInVain(twin), creditedAt < 0);
    }
}

TEST_F(ModeRulesTest, CreatureCoversArriveWithTheSneezeAndStrayDigitsCountForNothing) {
    Enter(HOLES, [](LevelData& level) {
        level.extra = "x300044";
        level.randomGoals = 1;
    });
    EXPECT_EQ(Counter(), "0/1");
    const auto cover = Goal<HoleCover>(1);
    EXPECT_TRUE(cover->Object()->IsActive() && cover->showFlurrikCovers);
    BeginTurn();
    Hit(cover);
    // The first hit does not finish the cover. The answer turns true only after the next
    // BeginTurn, with no hit in between, so it belongs to the start of a turn.
    EXPECT_FALSE(Mode().CanWinInOneMove());
    BeginTurn();
    EXPECT_TRUE(Mode().CanWinInOneMove());
    Hit(cover);
    EXPECT_TRUE(Controller().GameWon);
}

TEST_F(ModeRulesTest, SparePaintDoesNotStandInForAnotherColourAndSurvivesUndo) {
    Enter(PAINT);
    BeginTurn();
    const auto paint = [](PaintColor color, int tiles) {
        // The events are sent without painting any tile, always from goal 0 on, so the same goals
        // are reported in several colours.
        for (int i = 0; i < tiles; ++i) Messenger::Broadcast(events::TileColored, Goal(i), nullptr, color);
    };
    paint(PaintColor::RED, 4);
    paint(PaintColor::GREEN, 3);
    paint(PaintColor::YELLOW, 1);
    Undo();
    EXPECT_EQ(Counter(), "1/3");
    EXPECT_TRUE(Controller().goalContainer->colors[1].tick->IsActive());
    // Yellow stands at 1 of 3, so two are left. The fourth red tile does not lower that, and the
    // undo took none of the paint away.
    EXPECT_EQ(Mode().GetRemainingGoals(), 2);
    paint(PaintColor::YELLOW, 2);
    EXPECT_TRUE(Controller().GameWon);
}

TEST_F(ModeRulesTest, TheShotThatReachesTheScoreIsPlayedOut) {
    Enter(SCORE);
    ASSERT_TRUE(Fire(Game()));
    Controller().scoreManager->AddScore(6150);
    // The goal is 6000, and 6000 - 6150 gives -150: the rest is not cut off at zero. The mode
    // counts as won at once, but the game waits for the ball to leave play.
    EXPECT_EQ(Mode().GetRemainingGoals(), -150);
    EXPECT_TRUE(GameMode::GameWon());
    Play("wait 0.3\nexpect won false\nawait ballsInPlay 0\nwait 0.1\nexpect won true");
}

TEST_F(ModeRulesTest, CreaturesAreRefilledUpToTheGoalAndHoldFireWhileTheyMove) {
    Enter(FLURRIK);
    const auto alive = [] {
        return std::ranges::count(Scenes::FindAll<Flurrik>(), false, [](auto flurrik) { return flurrik->dead; });
    };
    EXPECT_EQ(alive(), 3);
    for (const auto& flurrik : Scenes::FindAll<Flurrik>()) flurrik->HitWithoutBall();
    Miss();
    Play("wait 1.5");
    EXPECT_EQ(Counter(), "3/5");
    // With three of five done, only two more are needed, so two arrive and not three as at the
    // start. The cannon refuses to fire until they have settled.
    EXPECT_EQ(alive(), 2);
    EXPECT_FALSE(Fire(Game()));
    Play("wait 1.5");
    EXPECT_TRUE(Fire(Game()));
}

TEST_F(ModeRulesTest, AWinningKnockAtTheVeryEndOfTheLastShotBringsNoOffer) {
    Enter(FLURRIK, [](LevelData& level) {
        level.balls = 1;
        (*level.flurriks)["TOTAL"] = 1;
    });
    ASSERT_TRUE(Fire(Game()));
    Play("wait 0.2");
    Scenes::FindFirst<Flurrik>()->HitWithoutBall();
    // The ball dies right after the knock, with no frame in between, so the win and the end of the
    // last ball compete. The later wait leaves time for a wrong offer to appear.
    Controller().ballsAlive.at(0)->Die();
    Play("await won true\nwait 2");
    EXPECT_LT(Game().LastBroadcastFrame("ShowMoreBallsPopUp"), 0);
}

TEST_F(ModeRulesTest, ABoardWithNothingLeftForCreaturesIsLost) {
    Enter(FLURRIK, [](LevelData& level) { level.flurriks = LevelData::Amounts{{"TOTAL", 9}, {"MAX", 1}}; });
    EXPECT_EQ(CountLogged("TURNS"), 1);
    // With the tiles gone there is no place for the creatures still owed, so one shot is enough to
    // lose.
    for (const auto& tile : Scenes::FindAll<MortalObject>()) tile->HitWithoutBall();
    ASSERT_TRUE(Fire(Game()));
    Play("await lost true");
}

TEST_F(ModeRulesTest, ARandomGoalTakesOverWhatItsTileHad) {
    // Four tiles may become goals, but the first has weight 0 and is never drawn. Five are asked
    // for, so three are made and the shortage is logged once.
    UseBoard("mode_colored", R"(
        {"put": "blue+maybe", "at": [-4, 12], "with": {"weight": 0}},
        {"bricks": "blue+maybe+snow blue blue", "at": [3, 9], "arc": {"radius": 1.5, "from": 230, "to": 310}, "count": 3},
        {"put": "blue+maybe blue", "at": [-3, 9], "points": [[-1, 0], [1, 0]], "pivot": {}},
        {"put": "blue+maybe", "at": [3, 12], "ring": 0.6, "count": 1, "travel": {"seconds": 5}})");
    Enter(COLORED, [](LevelData& level) { level.randomGoals = 5; });
    EXPECT_EQ(Counter(), "0/3");
    EXPECT_EQ(CountLogged("less random goals"), 1);

    const auto drawn = [](int index) {
        // Candidates are expected in the order in which the board lists them.
        return Scenes::FindAll<GoalCandidate>(Search::All).at(index)->instantiatedCandidate;
    };
    EXPECT_FALSE(drawn(0));
    EXPECT_EQ(drawn(1)->PiecePoint()->piece, drawn(1).As<CollisionableObject>());
    // The drawn tile must take over the brick's place on the path, its snow and its link to the
    // next brick.
    EXPECT_TRUE(drawn(1)->IsCovered() && drawn(1)->Next());
    EXPECT_TRUE(drawn(2)->joint->connectedBody);
    EXPECT_NEAR(glm::distance(drawn(2)->Object()->Position2D(), Vec2(-3, 9)), 1, 0.05f);
    const Vec2 before = drawn(3)->Object()->Position2D();
    Play("wait 2.5");
    // Half of the five seconds takes the tile about half way round a ring of radius 0.6, so it
    // ends up nearly 1.2 away.
    EXPECT_GT(glm::distance(drawn(3)->Object()->Position2D(), before), 1);
    EXPECT_NEAR(glm::distance(drawn(3)->Object()->Position2D(), Vec2(3, 12)), 0.6f, 0.05f);
}

TEST_F(ModeRulesTest, APowerupCandidateIsFreedByTheEndOfItsOwnTileOnly) {
    UseBoard("mode_colored", R"({"put": "goal blue+booster blue blue", "line": [[1, 9], [5, 9]], "count": 4})");
    Enter(COLORED);
    const auto candidate = Scenes::FindFirst<PowerupCandidate>();
    const auto tiles = Scenes::FindWithTag("Level")->GetAllInChildren<MortalObject>();
    EXPECT_TRUE(candidate->CanBeCreated(LayerMask::All()));
    // Tile 2 is set by hand as the candidate's own. Breaking its neighbour must free nothing;
    // breaking tile 2 must announce the candidate and clear the reference.
    candidate->instantiatedCandidate = tiles[2];
    Hit(tiles[3]);
    EXPECT_LT(Game().LastBroadcastFrame("BoosterCandidateAvailable"), 0);
    Hit(tiles[2]);
    EXPECT_GE(Game().LastBroadcastFrame("BoosterCandidateAvailable"), 0);
    EXPECT_FALSE(candidate->instantiatedCandidate);
}

TEST_F(ModeRulesTest, APowerupCandidateIsInUseWhileItsBoosterTileIsActive) {
    UseBoard("mode_colored", R"({"put": "goal blue+booster", "line": [[1, 9], [3, 9]], "count": 2})");
    Enter(COLORED);
    const auto candidate = Scenes::FindFirst<PowerupCandidate>();
    EXPECT_FALSE(candidate->IsUsed());
    const Ref<SceneObject> tile =
        Controller().specialShotsManager->tileToBooster->CreateBoosterTile(candidate, Booster::doubleBall, false);
    ASSERT_TRUE(tile);
    EXPECT_TRUE(candidate->IsUsed());
    EXPECT_FALSE(candidate->CanBeCreated(LayerMask::All()));
    // Switching the tile off is enough to free the candidate; it need not be destroyed.
    tile->SetActive(false);
    EXPECT_FALSE(candidate->IsUsed());
}

TEST_F(ModeRulesTest, TheCreaturesTubReturnsABall) {
    Enter(TORCH);
    const auto troupe = Instantiate(Template::Load("OnDemand/Game/Flurriks"), Controller().charactersParent);
    const auto tub = troupe->Find("Track/Runner/Troupe/Tub");
    // The shot waits until the tub has come far enough along its track to catch the ball. The
    // count is back at 10 afterwards.
    ASSERT_TRUE(Game().WaitUntil([&] { return tub->Position().x > -2.9f; }, 10));
    ASSERT_TRUE(Fire(Game()));
    Play("until BallInTheBox 3\nawait ballsInPlay 0\nexpect balls 10");
}

TEST_F(ModeRulesTest, ATapDismissesTheGoalReminderWithoutFiring) {
    // Enter is not used, because its extra three seconds would delay the tap on the reminder.
    Play("level 0 1\nuntil StartAnimationEnded\nexpect texts Put out every torch!");
    Play("tap 0.5 0.85\nwait 0.5\nexpect no dialogs\nexpect balls 10");
}

}  // namespace

}  // namespace glint
