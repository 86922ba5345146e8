/*
 * Strikes a snow heap, icicles and a snowflake and checks what each hit changes. A test puts its
 * pieces on the board, hits them at one shared point or directly, lets time run, and then reads
 * sizes, lives, lights and the number of messages broadcast.
 */
#include "elements/holes/hole.h"
#include "elements/snow/icicle.h"
#include "elements/snow/snow_heap.h"
#include "elements/snow/snowflake.h"
#include "engine/render/renderer.h"
#include "tests/elements/gadget_test.h"

namespace glint {
namespace {

using SnowTest = GadgetTest;
const Vec2 MIDDLE{0, 9};

TEST_F(SnowTest, AHeapShrinksUntilItBreaksAndUndoBringsItsSizeBack) {
    Lay(R"({"put": "heap", "at": [0, 9], "with": {"scaleReduction": 0.5}})");
    const Ref<SceneObject> heap = Piece()->Object();
    Strike(MIDDLE);
    // The snapshot is taken at half size. The next strike halves it to 0.25 and the undo returns
    // it to 0.5, values that floats hold exactly, so they can be compared with EXPECT_EQ.
    TakeSnapshot();
    Strike(MIDDLE);
    EXPECT_EQ(heap->LocalScale(), Vec3(0.25f));
    Undo();
    EXPECT_EQ(heap->LocalScale(), Vec3(0.5f));

    Strike(MIDDLE);
    Strike(MIDDLE);
    RunFor(0.6f);
    EXPECT_FALSE(heap->IsActive());
}

TEST_F(SnowTest, AnIcicleFallsWithItsOwnParentOnlyAndUnscored) {
    Lay(R"({"put": "blue", "points": [[0, 9], [3, 9]], "name": "eaves"},
           {"put": "icicle", "points": [[0, 8.3], [3, 8.3], [-0.8, 8.3]], "with": {"parent": "@eaves"}})");
    // This direct hit and the strike on the peg are the two ObjectHit messages. The fall of icicle
    // 0 adds a death but no hit.
    Piece<Icicle>(2)->HitWithoutBall();
    Strike(MIDDLE);
    RunFor(1.2f);
    EXPECT_FALSE(Piece<Icicle>(0)->IsAlive());
    EXPECT_TRUE(Piece<Icicle>(1)->IsAlive());
    EXPECT_EQ(Piece<Icicle>(2)->GetCurrentHits(), 1);
    EXPECT_EQ(CountBroadcasts("ObjectHit"), 2);
    EXPECT_EQ(CountBroadcasts("ObjectDestroyed"), 3);
}

TEST_F(SnowTest, ASnowflakeScoresEveryHitLightsOnceAndBurstsOnlyWhenLit) {
    const Ref<SceneObject> object = Instantiate(Template::Load("Shell/Snowflake"), Vec3(MIDDLE, 0));
    const Ref<Snowflake> snowflake = object->Get<Snowflake>();
    const auto light = [&] {
        return object->Find("Look/Flake")->Get<Renderer>()->SharedMaterial()->GetFloat("_Light");
    };
    // Unlit, the snowflake must ignore this call; the same call after the hits starts the
    // particles.
    snowflake->Burst();
    EXPECT_FALSE(snowflake->burstParticle->IsActive());

    Strike(MIDDLE);
    RunFor(1);
    Strike(MIDDLE);
    EXPECT_EQ(light(), 1);
    EXPECT_EQ(CountBroadcasts("ObjectHit"), 2);
    snowflake->Burst();
    EXPECT_TRUE(snowflake->burstParticle->IsActive());

    // IlluminateHole works on the hole stored in the snowflake, so one from the frame is set
    // first.
    snowflake->hole = frame->Find("Hole2")->Get<Hole>();
    snowflake->IlluminateHole();
    EXPECT_TRUE(snowflake->hole->illuminatedEffect->IsActive());
}

}  // namespace
}  // namespace glint
