/*
 * Checks that canvas tiles take colour from painted balls, report a colour only when it is new,
 * and show it as a splash that stays on its tile.
 */
#include "elements/paint/canvas_object.h"
#include "elements/paint/paint_bucket.h"
#include "elements/paint/paint_splash.h"
#include "engine/render/renderer.h"
#include "tests/elements/gadget_test.h"

namespace glint {
namespace {

using PaintTest = GadgetTest;
const Vec2 MIDDLE{0, 9};

TEST_F(PaintTest, ABallCarriesPaintFromABucketToATile) {
    Lay(R"({"put": "bucket_purple", "at": [2, 9]}, {"put": "canvas", "at": [0, 9]})");
    // Thrown away from the canvas: the ball strikes the bucket at x 2, takes its paint and bounces
    // back to the tile at x 0.
    Throw({1, 9}, {8, 0});
    RunFor(0.15f);
    EXPECT_NE(Piece<PaintBucket>()->Object()->LocalEuler().z, 0);
    RunFor(0.5f);
    EXPECT_TRUE(Piece<CanvasObject>()->IsPainted());
    EXPECT_EQ(Piece<CanvasObject>()->PaintedColor(), PaintColor::PURPLE);
    Piece<PaintBucket>()->HitWithoutBall();
}

TEST_F(PaintTest, OnlyANewColourIsReportedAndUndoLeavesItOn) {
    Lay(R"({"put": "canvas", "at": [0, 9]})");
    TakeSnapshot();
    Strike(MIDDLE);
    EXPECT_FALSE(Piece<CanvasObject>()->IsPainted());
    // The second green changes nothing, and the red flame drop finds the tile already red, so two
    // reports remain.
    for (const PaintColor color : {PaintColor::GREEN, PaintColor::GREEN, PaintColor::RED})
        Strike(MIDDLE, "normal", color);
    Piece<CanvasObject>()->OnFlameDrop(PaintColor::RED);
    EXPECT_EQ(CountBroadcasts("TileColored"), 2);
    EXPECT_EQ(CountBroadcasts("ObjectHit"), 0);

    Undo();
    RunFor(1.1f);
    EXPECT_EQ(Piece<CanvasObject>()->PaintedColor(), PaintColor::RED);
    // Though painted more than once, the tile is left with a single splash.
    ASSERT_EQ(All<PaintSplash>().size(), 1u);
    EXPECT_NEAR(Piece<PaintSplash>()->power, 1.2f, 0.01f);
}

TEST_F(PaintTest, ASplashKeepsToItsBentBrick) {
    Lay(R"({"bricks": "canvas", "at": [0, 9], "arc": {"radius": 1.5, "from": 0, "to": 180}})");
    const Ref<CanvasObject> brick = Piece<CanvasObject>(2);
    brick->Paint(PaintColor::YELLOW);
    RunFor(0.6f);
    const Ref<Renderer> splash = Piece<PaintSplash>()->Get<Renderer>();
    EXPECT_TRUE(IsNear(splash->WorldBounds().Center(), brick->renderer()->WorldBounds().Center(), 0.1f));
    // The bound on the width catches a splash that spills over the neighbouring bricks, which a
    // matching centre alone would not.
    EXPECT_LT(splash->WorldBounds().Size().x, 1.2f);
}

}  // namespace
}  // namespace glint
