/*
 * Tests what adapts to the window's shape: the board camera, grids and grouped texts, and the
 * spotlight that leaves a hole in a dark sheet. Scenes are built from JSON, the screen is resized
 * and frames are run before sizes and positions are read. The last test goes further and draws
 * into an offscreen window, then finds the hole in the pixels and compares it with where the
 * camera puts the target.
 */
#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "tests/support/engine_test.h"
#include "ui/effects/masked_background.h"
#include "ui/fitting/camera_size_controller.h"

namespace glint {
namespace {

using FittingTest = EngineTest;

TEST_F(FittingTest, TheBoardCameraFollowsTheWindowsShape) {
    const auto camera =
        Build(R"({"name": "Rig", "components": {"Camera": {}, "CameraSizeController": {"ortographicCamera": "."}}})")
            ->Get<Camera>();
    // Each row holds a window width at a height of 720, then the camera size and the camera height
    // expected for it. The narrower the window, the larger the size: 6.31 at 960 against 5.488 at
    // 1440.
    for (const Vec3& test : {Vec3(1280, 5.762f, 9.98f), Vec3(960, 6.31f, 9.43f), Vec3(1440, 5.488f, 10.255f)}) {
        Screen::Resize(RoundToInt(test.x), 720);
        RunFrames();
        EXPECT_NEAR(camera->orthographicSize, test.y, 0.001f);
        EXPECT_NEAR(CameraSizeController::ortographicCameraPosition().y, test.z, 0.001f);
    }
}

TEST_F(FittingTest, GridsFillTheirWidthAndTextsOfAGroupShrinkTogether) {
    const auto canvas = Build(R"({"name": "Canvas",
        "components": {"Canvas": {}, "FontsSizesMatcher": {"textsGroups": [["Short", "Long"]]}},
        "children": [
          {"name": "Grid", "components": {"Widget": {"size": 340}, "GridLayoutResizer": {},
                                          "GridLayout": {"columns": 3, "spacing": 10, "padding": 10, "cellSize": [20, 10]}}},
          {"name": "Short", "components": {"Widget": {"size": [200, 50]}, "Label": {"text": "Hi"}}},
          {"name": "Long", "components": {"Widget": {"size": [200, 50]}, "Label": {"text": "A longer caption", "wrap": false}}}]})");
    RunFrames(3);
    // Of the 340 units, 20 go to the padding at both sides and 20 to the two gaps, which leaves
    // 300 for three columns of 100. The height follows the cell's own 2 to 1 shape and becomes 50.
    EXPECT_EQ(canvas->Find("Grid")->Get<GridLayout>()->cellSize, Vec2(100, 50));
    const int size = canvas->Find("Short")->Get<Label>()->SizeUsed();
    EXPECT_LT(size, 32);
    // The long caption may not wrap and has to shrink to its box, and the short one must take the
    // same size although it has room to spare.
    EXPECT_EQ(size, canvas->Find("Long")->Get<Label>()->SizeUsed());
}

TEST_F(FittingTest, TheSpotlightFindsAPointOfTheWorldAndFadesFromInactive) {
    Build(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}})");
    const auto sheet = Build(R"({"template": "UI/Spotlight", "active": false})");
    sheet->Get<MaskedBackground>()->SetMaskPosition({5 * Screen::Aspect(), -2.5f, 0}, true);
    const Vec4 position = sheet->Get<RawImage>()->material->GetVector("_Position");
    // The material measures from the middle of the screen in halves of its height. Half the height
    // is 5 world units here, so 5 times the aspect becomes the aspect and -2.5 becomes -0.5.
    EXPECT_NEAR(position.x, Screen::Aspect(), 1e-4f);
    EXPECT_NEAR(position.y, -0.5f, 1e-4f);

    bool done = false;
    sheet->Get<MaskedBackground>()->AnimateMask(0.3f, 1, 0, [&] { done = true; });
    // No frame is run after the call, so the callback must already have run and the colour must
    // already be set when it returns.
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(sheet->Get<MaskedBackground>()->BackgroundColor().a, 0.3f);
}

TEST_F(FittingTest, TheSpotlightsHoleLiesOnItsTargetInAWindowOfAnyShape) {
    // Common windows' shapes, small: wider than 16:9, taller than 4:3, and between, where there are no bars.
    const glm::ivec2 windows[] = {{512, 216}, {688, 288}, {256, 205}, {144, 256}, {384, 216}, {256, 192}};
    const Vec3 target(2, -1.5f, 0);
    for (const glm::ivec2& size : windows) {
        const std::string what = fmt::format("{}x{}", size.x, size.y);
        Restart();
        Window window{{.width = size.x, .height = size.y, .offscreen = true}};
        Painter painter{window};
        const PixelRect picture = window.Picture();
        // The screen is the picture without the window's bars, so the camera's pixel positions
        // count from the picture's corner and not from the window's.
        Screen::Resize(picture.width, picture.height);
        const auto camera = Build(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": {"Camera": {"backgroundColor": "#fff"}}})")
                                ->Get<Camera>();
        const auto sheet = Build(R"({"name": "Sheet", "template": "UI/Spotlight",
            "components": {"Canvas": {"mode": "Overlay"}}})")
                               ->Get<MaskedBackground>();
        // An opaque black sheet over a white background makes the hole the one bright area, so a
        // threshold on the red channel is enough to find it.
        sheet->SetBackgroundColor(Color(0, 0, 0, 1));
        sheet->SetConfiguration(target, MaskedBackground::MaskShape::SQUARE, {0.4f, 0.4f}, true, true);
        RunFrames();
        painter.DrawFrame();
        const Bitmap seen = painter.ReadWindow();

        // The lit pixels, in the window.
        glm::ivec2 low(size), high(-1);
        // The bounds start inside out, so the first lit pixel sets both corners. If none is lit,
        // high stays at -1 and the assertion below ends the test before a centre is worked out.
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (seen.At(x, y).r < 128) continue;
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x, y));
            }
        }
        ASSERT_GE(high.x, 0) << what << ": nothing is lit";
        // Both corners are pixels that are lit themselves, hence the 1: columns 10 to 19 cover 10
        // up to 20, and their centre is 15.
        const Vec2 centre = Vec2(low + high + 1) / 2.f;
        const Vec2 expected = Vec2(camera->WorldToScreen(target)) + Vec2(picture.x, picture.y);
        EXPECT_NEAR(centre.x, expected.x, 1.5f) << what;
        EXPECT_NEAR(centre.y, expected.y, 1.5f) << what;
        // A square a fifth of the picture's height a side, where the screen is 2 high.
        EXPECT_NEAR(high.x + 1 - low.x, 0.2f * picture.height, 2) << what;
        // In the 384 by 216 window, which has no bars, the side should be about 43 pixels.
        EXPECT_NEAR(high.y + 1 - low.y, 0.2f * picture.height, 2) << what;
    }
}

}  // namespace
}  // namespace glint
