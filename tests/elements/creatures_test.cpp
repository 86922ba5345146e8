/*
 * Checks how creatures take tiles, are knocked off them, jump between them and return by undo.
 * Populate lays the pieces, has the placer set up the creatures and broadcasts the end of the
 * start animation; after that the tests act on a creature, its tile or the placer and judge the
 * outcome by positions and counted broadcasts.
 */
#include <set>

#include "elements/candidates/flurrik_candidate.h"
#include "elements/creatures/flurrik.h"
#include "elements/creatures/random_flurriks.h"
#include "engine/physics/collider.h"
#include "play/events.h"
#include "tests/elements/gadget_test.h"

namespace glint {
namespace {

class CreaturesTest : public GadgetTest {
protected:
    /// Returns the first of the creatures.
    Ref<Flurrik> Populate(const std::string& pieces, int creatures) {
        Lay(pieces);
        placer->Init(creatures);
        Messenger::Broadcast(events::StartAnimationEnded);
        RunFrames(2);
        return placer->actualFlurriks.front();
    }

    // A set counts a shared tile once, so a size equal to the number of creatures proves that no
    // two share one.
    std::set<Ref<MortalObject>> TilesTaken() const {
        std::set<Ref<MortalObject>> tiles;
        for (const Ref<Flurrik>& flurrik : placer->LiveFlurriks()) tiles.insert(flurrik->tile());
        return tiles;
    }

    static bool Sits(Ref<Flurrik> flurrik) {
        return IsNear(flurrik->Object()->Position2D(), flurrik->tile()->Object()->Position2D() + Vec2(0, 0.13f),
                      0.001f);
    }

    // Initialised after the base class, whose frame it searches.
    Ref<RandomFlurriks> placer = frame->GetInChildren<RandomFlurriks>();
};

TEST_F(CreaturesTest, APassingBallKnocksACreatureOffForNoPoints) {
    const Ref<Flurrik> flurrik = Populate(R"({"put": "blue", "at": [0, 9]})", 3);
    // Three were asked for, but the one tile has room for one.
    EXPECT_EQ(placer->actualFlurriks.size(), 1u);
    const Ref<Ball> ball = Throw({-2, 9.8f}, {6, 0});
    RunFor(0.6f);
    // The ball flies on undeflected, and with no ObjectHit broadcast the touch earns nothing.
    EXPECT_EQ(ball->lastVelocity, Vec2(6, 0));
    EXPECT_EQ(CountBroadcasts("ObjectHit"), 0);
    ball->Die();

    RunFor(5);
    EXPECT_EQ(CountBroadcasts("FlurrikDestroyed"), 1);
    EXPECT_EQ(CountBroadcasts("FlurrikInFloor"), 1);
    EXPECT_FLOAT_EQ(flurrik->Object()->Position().y, 4.4f);
    EXPECT_GT(flurrik->Object()->Position().x, 7);
}

TEST_F(CreaturesTest, TouchTileAndBombTogetherKnockItOnce) {
    const Ref<Flurrik> flurrik = Populate(R"({"put": "blue", "at": [0, 9]})", 1);
    // The ball comes down through the creature onto its tile and the explosion follows, yet one
    // knock is announced.
    Strike({0, 9});
    flurrik->Explode();
    RunFor(3);
    EXPECT_FALSE(Piece()->IsAlive());
    EXPECT_EQ(CountBroadcasts("FlurrikDestroyed"), 1);
}

TEST_F(CreaturesTest, OneKnockedInMidJumpFallsRatherThanLands) {
    const Ref<Flurrik> flurrik = Populate(R"({"put": "blue+flurrik", "points": [[-3, 7], [3, 7]]})", 1);
    placer->MoveFlurriks(true);
    RunFor(0.2f);
    flurrik->Explode();
    EXPECT_FALSE(flurrik->dead) << "a jumping creature cannot be touched";
    // Explode had no effect during the jump, but a hit on the tile that the creature counts as its
    // own still knocks it.
    flurrik->tile()->HitWithoutBall();
    EXPECT_FALSE(RunUntil([&] { return Sits(flurrik); }, 3));
    EXPECT_EQ(CountBroadcasts("FlurrikInFloor"), 1);
}

TEST_F(CreaturesTest, UndoPutsItBackOnItsTileFromAnyStageOfItsEscape) {
    const Ref<Flurrik> flurrik = Populate(R"({"put": "blue", "at": [0, 9]})", 1);
    for (const float wait : {0.2f, 2.5f, 6.f}) {
        TakeSnapshot();
        flurrik->Explode();
        ASSERT_TRUE(flurrik->dead);
        RunFor(wait);
        Undo();
        RunFor(5);
        EXPECT_TRUE(Sits(flurrik));
        EXPECT_TRUE(flurrik->Get<Collider>()->IsLive() && flurrik->Get<Collider>()->IsTrigger());
    }
    // Three knocks but two broadcasts: the one undone after 0.2 seconds had not yet been
    // announced.
    EXPECT_EQ(CountBroadcasts("FlurrikDestroyed"), 2);
}

TEST_F(CreaturesTest, MarkedTilesComeFirstAndAreNeverSharedOrKept) {
    // The pattern alternates over ten places, so five tiles are marked, enough for three creatures
    // without using a plain one.
    Populate(R"({"put": "blue+flurrik blue", "line": [[-5, 9], [5, 9]], "count": 10})", 3);
    for (int turn = 0; turn < 10; ++turn) {
        const Ref<MortalObject> before = placer->actualFlurriks[1]->tile();
        ASSERT_TRUE(placer->MoveFlurriks(true));
        RunFor(1.5f);
        EXPECT_NE(placer->actualFlurriks[1]->tile(), before);
        EXPECT_EQ(TilesTaken().size(), 3u);
        for (const Ref<Flurrik>& flurrik : placer->actualFlurriks) {
            EXPECT_TRUE(Sits(flurrik));
            EXPECT_TRUE(flurrik->tile()->Get<FlurrikCandidate>());
        }
    }
}

TEST_F(CreaturesTest, ARefillMakesUpTheNumberAndAnEmptyBoardFailsTheMove) {
    const Ref<Flurrik> first = Populate(R"({"put": "blue+flurrik", "line": [[-5, 9], [5, 9]], "count": 6})", 2);
    // With two alive there is nothing to make up, so the call returns false; once one is knocked
    // off it returns true.
    EXPECT_FALSE(placer->RefillFlurriks(2));
    first->Explode();
    EXPECT_TRUE(placer->RefillFlurriks(2));
    RunFor(1.2f);
    EXPECT_TRUE(placer->MoveFlurriks(false));
    EXPECT_EQ(TilesTaken().size(), 2u);

    // Hiding the level leaves no tile to jump to.
    level->SetActive(false);
    EXPECT_FALSE(placer->MoveFlurriks(true));
}

}  // namespace
}  // namespace glint
