/*
 * Checks torches, trolls, crystals and sculptures: what a strike changes in them, which hits they
 * report and what an undo brings back. Each test lays one piece at MIDDLE, strikes it and reads
 * its state directly, while the counted broadcasts show which strikes were taken.
 */
#include "elements/events.h"
#include "elements/goals/building_object.h"
#include "elements/goals/torch.h"
#include "elements/goals/troll.h"
#include "elements/goals/troll_crystal.h"
#include "engine/render/particles/particle_system.h"
#include "tests/elements/gadget_test.h"

namespace glint {
namespace {

using GoalsTest = GadgetTest;
const Vec2 MIDDLE{0, 9};

TEST_F(GoalsTest, ABallPutsATorchOutAndIsLostDoingSo) {
    Lay(R"({"put": "torch", "at": [0, 9]})");
    const Ref<Torch> torch = Piece<Torch>();
    const Ref<Ball> ball = Throw({0, 10}, {0, -9});
    RunFor(2);
    EXPECT_FALSE(ball);
    EXPECT_FALSE(torch->IsAlive());
    EXPECT_TRUE(torch->smokeParticle->IsActive());
    EXPECT_EQ(torch->fireParticle->ParticleCount(), 0);

    Strike(MIDDLE, "fire");
    RunFor(1.6f);
    EXPECT_FALSE(torch->Object()->IsActive()) << "its wood burns";
    // One report for two balls: the torch was already out when the fire ball burnt its wood, and
    // the burning is not announced as a destruction either.
    EXPECT_EQ(CountBroadcasts("ObjectHit"), 1);
    EXPECT_EQ(CountBroadcasts("ObjectDestroyed"), 0);
}

TEST_F(GoalsTest, UndoRelightsATorchWhetherItIsBurningAwayOrGone) {
    Lay(R"({"put": "torch", "at": [0, 9]})");
    const Ref<Torch> torch = Piece<Torch>();
    // After 0.5 seconds the wood is still burning; 2 seconds is past the 1.6 after which the test
    // above finds it gone.
    for (const float wait : {0.5f, 2.f}) {
        TakeSnapshot();
        Strike(MIDDLE, "fire");
        RunFor(wait);
        Undo();
        // Outlasts a burn, so that one still running after the undo would show.
        RunFor(2);
        EXPECT_TRUE(torch->IsAlive());
        EXPECT_TRUE(torch->renderer()->IsLive());
        EXPECT_GT(torch->fireParticle->ParticleCount(), 0);
        EXPECT_FALSE(torch->smokeParticle->IsActive() || torch->burnWoodParticles->IsActive());
    }
    Strike(MIDDLE);
    RunFor(2);
    EXPECT_TRUE(torch->Object()->IsActive()) << "a plain ball burns no wood";
}

TEST_F(GoalsTest, ATrollChangesAtMostOnceASecondAndUndoChangesItBack) {
    Lay(R"({"put": "troll", "at": [0, 9]})");
    const Ref<Troll> troll = Piece<Troll>();
    Strike(MIDDLE);
    // A strike takes about a quarter of a second, so this one falls within the troll's pause. Were
    // it taken, the troll would be dark again.
    Strike(MIDDLE);
    EXPECT_TRUE(troll->isIlluminated);
    EXPECT_EQ(CountBroadcasts("ObjectHit"), 1);

    TakeSnapshot();
    RunFor(1);
    Strike(MIDDLE);
    EXPECT_FALSE(troll->isIlluminated);
    Undo();
    EXPECT_TRUE(troll->isIlluminated);
    EXPECT_EQ(troll->ShownSprite(), troll->illuminated);
}

TEST_F(GoalsTest, ABombsAreaNeitherWakesATrollNorSendsItToSleep) {
    Lay(R"({"put": "troll", "at": [0, 9]})");
    const Ref<Troll> troll = Piece<Troll>();
    // Called directly, Illuminate and Unilluminate change neither the flag nor the sprite; in this
    // test only the strike does.
    troll->Illuminate();
    EXPECT_FALSE(troll->isIlluminated);
    troll->Explode();
    EXPECT_EQ(troll->ShownSprite(), troll->unilluminated);

    Strike(MIDDLE);
    troll->Illuminate();
    troll->Unilluminate();
    EXPECT_TRUE(troll->isIlluminated);
    EXPECT_EQ(troll->ShownSprite(), troll->illuminated);
}

TEST_F(GoalsTest, ACrystalReportsEachHitBeforeCountingIt) {
    Lay(R"({"put": "crystal", "at": [0, 9]})");
    const Ref<TrollCrystal> crystal = Piece<TrollCrystal>();
    std::vector<int> reported;
    // The listener runs during the broadcast, so it records the count as it stood at that moment.
    Messenger::AddListener(events::ObjectHit, crystal.Get(),
                           [&](auto, auto) { reported.push_back(crystal->GetActualHits()); });
    TakeSnapshot();
    for (const float pause : {0.f, 1.f, 1.f, 1.f, 0.f}) {
        Strike(MIDDLE);
        RunFor(pause);
    }
    // Five strikes give four reports, because the second follows the first without a pause and is
    // ignored. The count stops at 2, though later hits are still reported.
    EXPECT_EQ(reported, (std::vector{0, 1, 2, 2}));
    EXPECT_TRUE(crystal->Object()->Find("Lit")->IsActive());

    Undo();
    RunFrames();
    EXPECT_EQ(crystal->GetActualHits(), 0);
    EXPECT_FALSE(crystal->Object()->Find("Lit")->IsActive());
}

TEST_F(GoalsTest, ASculptureBlockKeepsOnePieceStanding) {
    Lay(R"({"put": "sculpture_2", "at": [0, 9]})");
    Strike(MIDDLE);
    // Holds the object itself, since its replacement has the same name and Find could not tell
    // them apart.
    const Ref<SceneObject> first = Scenes::Find("piece_2");
    // Too soon after the first strike to bring the piece down; the one after a second's pause
    // does.
    Strike(MIDDLE);
    EXPECT_TRUE(first);
    RunFor(1);
    Strike(MIDDLE);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Scenes::Find("piece_2"));

    Destroy(level);
    RunFrames(2);
    EXPECT_FALSE(Scenes::Find("piece_2"));
}

}  // namespace
}  // namespace glint
