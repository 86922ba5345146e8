/*
 * Draws small scenes into an offscreen window and reads the pixels back, to check order, blending,
 * batching, clearing, clips, cuts and shaders. Most tests build objects, let the painter draw a
 * frame and compare colours or its counts of draw calls and window clears, which belong to the
 * frame just drawn. Some fill a DrawQueue by hand and look at its batches without drawing. The
 * window clear tests make a window for each case, since its shape is what they vary.
 */
#include "engine/render/painter.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <set>

#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/fade_branch.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "tests/engine/render/cut_check.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

// The default camera shows 10 units of height, so 100 rows give 10 pixels a unit and the view
// reaches from -8 to 8 across and -5 to 5 upwards. The three numbers must change together.
constexpr int WIDTH = 160, HEIGHT = 100, PIXELS_PER_UNIT = 10;

class PainterTest : public EngineTest {
protected:
    PainterTest() { Screen::Resize(WIDTH, HEIGHT); }

    /// A square two units wide.
    Ref<MeshRenderer> Square(Vec3 position, const std::string& color, const std::string& shader = "Sprite") {
        const auto object = Build(R"({"name": "Square", "scale": 2, "components": {"MeshRenderer": {"mesh": "Quad",
            "material": {"shader": ")" +
                                  shader + R"(", "_Color": ")" + color + R"("}}}})");
        object->SetPosition(position);
        return object->Get<MeshRenderer>();
    }

    /// Draws, and gives the colour at a point of the world as "#rgb".
    std::string ColorAt(float x, float y) {
        painter.DrawFrame();
        const Pixel pixel =
            painter.ReadPicture().At(int(WIDTH / 2 + x * PIXELS_PER_UNIT), int(HEIGHT / 2 + y * PIXELS_PER_UNIT));
        // Rounds each channel to the nearest hex digit, whose steps are 17 apart: 187 gives (187 +
        // 8) / 17 = 11, or b. Small rounding differences between renderers vanish this way.
        return fmt::format("#{:x}{:x}{:x}", (pixel.r + 8) / 17, (pixel.g + 8) / 17, (pixel.b + 8) / 17);
    }

    // The window must come before the painter, which is built on it. The constructor's body, which
    // sets the screen size, runs after all three members are ready.
    Window window{{.width = WIDTH, .height = HEIGHT, .offscreen = true}};
    Painter painter{window};
    Ref<Camera> camera =
        Build(R"({"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {}}})")->Get<Camera>();
};

TEST_F(PainterTest, OrdersByLayerThenOrderThenDepth) {
    // The camera looks along positive z from -10, so the square at -1 is the nearer one.
    const auto near = Square({0, 0, -1}, "#f00"), far = Square({0, 0, 1}, "#0f0");
    EXPECT_EQ(ColorAt(0, 0), "#f00");
    far->sortingOrder = 1;
    EXPECT_EQ(ColorAt(0, 0), "#0f0");
    // Each step lets a stronger rule overturn the one before: order beats depth, and layer beats
    // order. The object layer set next is another matter: it decides only whether the camera sees
    // the square at all.
    near->sortingLayer = SortingLayer::Foreground;
    EXPECT_EQ(ColorAt(0, 0), "#f00");
    near->Object()->SetLayer(3);
    camera->cullingMask = LayerMask::All().Without(3);
    EXPECT_EQ(ColorAt(0, 0), "#0f0");
    far->SetEnabled(false);
    EXPECT_EQ(ColorAt(0, 0), "#000");
}

TEST_F(PainterTest, SolidSurfacesHideWhatIsBehindWhateverTheOrder) {
    Square({0, 0, 0}, "#f00", "Unlit/Texture");
    // The green square is drawn later but lies deeper. The two overlap between 0 and 1, where red
    // must stay; at 1.5 only green is present.
    Square({1, 0, 1}, "#0f0")->sortingOrder = 1;
    EXPECT_EQ(ColorAt(0.5f, 0), "#f00");
    EXPECT_EQ(ColorAt(1.5f, 0), "#0f0");
}

TEST_F(PainterTest, Blends) {
    camera->backgroundColor = Color::Bytes(0x55, 0x55, 0x55);
    Square({-3, 0, 0}, "#ff000099");
    Square({0, 0, 0}, "#ff000099", "Additive");
    Square({3, 0, 0}, "#ff000099", "Multiply");
    // The opacity 0x99 is 0.6 over a grey of 85. Blended, red is 153 + 34 = 187 and the others 85
    // * 0.4 = 34, giving b22. Additive adds 153 to red alone, 238 or e. Multiply leaves red at 85
    // and brings the others down to 34.
    EXPECT_EQ(ColorAt(-3, 0), "#b22");
    EXPECT_EQ(ColorAt(0, 0), "#e55");
    EXPECT_EQ(ColorAt(3, 0), "#522");
}

TEST_F(PainterTest, BatchesEqualLooksAndSkipsTheUnseen) {
    const auto first = Square({-3, 0, 0}, "#f00"), second = Square({3, 0, 0}, "#f00");
    second->SetSharedMaterial(first->SharedMaterial());
    // Far beyond the view's edge at 8, so it must add no draw call.
    Square({30, 0, 0}, "#00f");
    EXPECT_EQ(ColorAt(3, 0), "#f00");
    EXPECT_EQ(painter.DrawCalls(), 1);

    // A colour in the renderer's own block overrides the shared material for this square only. The
    // looks now differ, which splits the batch in two.
    first->block.SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(ColorAt(-3, 0), "#0f0");
    EXPECT_EQ(ColorAt(3, 0), "#f00");
    EXPECT_EQ(painter.DrawCalls(), 2);
}

TEST_F(PainterTest, ATargetShowsThisFrameTheRightWayUp) {
    const auto lens = Build(R"({"name": "Lens", "position": [50, 0, -10],
        "components": {"Camera": {"orthographicSize": 1, "depth": 5, "backgroundColor": "#00f"}}})")
                          ->Get<Camera>();
    lens->target = Texture::Target(32, 32);
    // The lens sees from -1 to 1 in height and the red square covers 0 to 2, so the upper half of
    // the target is red and the lower half keeps the blue background. A target shown upside down
    // would swap them.
    Square({50, 1, 0}, "#f00");
    Square({0, 0, 0}, "#fff")->OwnMaterial()->SetMainTexture(lens->target);
    // The very first frame is read, so the target must have been drawn before the camera that
    // shows it, despite the lens's depth of 5.
    EXPECT_EQ(ColorAt(0, 0.5f), "#f00");
    EXPECT_EQ(ColorAt(0, -0.5f), "#00f");
}

TEST_F(PainterTest, APictureIsNotClearedBeneathOpaquePicturesThatPaintItAllAndIsWhereTheyLeaveAGap) {
    camera->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
    const auto picture = [&](const char* name) {
        return Build(fmt::format(
            R"({{"name": "{}", "components": {{"SpriteRenderer": {{"sprite": "Backgrounds/flat"}}}}}})", name));
    };
    const auto left = picture("Left"), right = picture("Right");
    // Each half is twice this wide, and the two together are wider than the view.
    const float half = left->Get<SpriteRenderer>()->sprite->WorldSize().x / 4, edge = WIDTH / 2.f / PIXELS_PER_UNIT;
    ASSERT_GT(half * 2, edge);
    const struct {
        const char* what;
        std::function<void()> change;
        bool cleared;
    } cases[] = {
        {"two halves that meet", [] {}, false},
        {"one whole", [&] { left->SetLocalScale(1), left->SetPosition({}); }, false},
        {"two halves a pixel apart",
         [&] {
             right->SetPosition({half + 0.1f, 0, 0});
         },
         true},
        {"off the left edge",
         [&] {
             // The left picture now starts 0.3 units, or 3 pixels, inside the view. It still
             // overlaps the right one, so the only gap is at the window's edge.
             left->SetPosition({half - edge + 0.3f, 0, 0});
         },
         true},
        {"seen through", [&] { left->Get<SpriteRenderer>()->color = Color(1, 1, 1, 0.9f); }, true},
        {"turned a little", [&] { left->SetLocalRotation(glm::angleAxis(glm::radians(0.5f), Vec3(0, 0, 1))); }, true},
    };
    for (const auto& [what, change, cleared] : cases) {
        // Undoes what the previous case changed, so that each case departs from two halves that
        // meet exactly.
        for (const auto& [object, side] : {std::pair(left, -1.f), std::pair(right, 1.f)}) {
            object->SetLocalScale({0.5f, 1, 1});
            object->SetPosition({side * half, 0, 0});
            object->SetLocalRotation(Quat(1, 0, 0, 0));
            object->Get<SpriteRenderer>()->color = Color(1, 1, 1, 1);
        }
        change();
        painter.DrawFrame();
        EXPECT_EQ(painter.WindowClears(), cleared ? 1 : 0) << what;
    }
    // Where the last frame's picture would show through a gap, the camera's colour does.
    left->SetPosition({half - edge + 0.3f, 0, 0});
    // The leftmost column of pixels, inside the gap: -7.95 units lie at pixel 0.5. The
    // background's 0.2, 0.4 and 0.6 are the digits 3, 6 and 9.
    EXPECT_EQ(ColorAt(0.05f - edge, 0), "#369");
}

TEST_F(PainterTest, AFadeBranchDrawsAllBelowItThatMuchMoreTransparent) {
    const auto outer = Build(R"({"name": "Outer", "components": {"FadeBranch": {}}})");
    const auto inner = Build(R"({"name": "Inner", "components": {"FadeBranch": {}}})");
    // An opaque picture that fills the view, which is otherwise drawn unblended and spares the clear.
    const auto picture =
        Build(R"({"name": "Picture", "components": {"SpriteRenderer": {"sprite": "Backgrounds/flat"}}})");
    inner->SetParent(outer);
    picture->SetParent(inner);
    painter.DrawFrame();
    const Pixel whole = painter.ReadPicture().At(WIDTH / 2, HEIGHT / 2);
    // The picture must be bright enough here, or the scaled colours below would match whatever the
    // opacity did.
    ASSERT_GT(whole.r + whole.g + whole.b, 100);
    const struct {
        float outer, inner;
        bool outerActs;
        float shown;
    } cases[] = {
        {1, 1, true, 1}, {0.5f, 1, true, 0.5f}, {0.5f, 0.5f, true, 0.25f}, {0.5f, 0.5f, false, 0.5f}, {0, 1, true, 0},
    };
    for (const auto& [outerOpacity, innerOpacity, outerActs, shown] : cases) {
        outer->Get<FadeBranch>()->opacity = outerOpacity;
        outer->Get<FadeBranch>()->SetEnabled(outerActs);
        inner->Get<FadeBranch>()->opacity = innerOpacity;
        painter.DrawFrame();
        const Pixel seen = painter.ReadPicture().At(WIDTH / 2, HEIGHT / 2);
        const std::string what = fmt::format("{} {} {}", outerOpacity, innerOpacity, outerActs ? "" : "(off)");
        EXPECT_NEAR(seen.r, whole.r * shown, 2) << what;
        EXPECT_NEAR(seen.g, whole.g * shown, 2) << what;
        EXPECT_NEAR(seen.b, whole.b * shown, 2) << what;
        // Once faded, the picture no longer hides what is beneath it, so the window has to be
        // cleared after all.
        EXPECT_EQ(painter.WindowClears(), shown < 1 ? 1 : 0) << what;
    }
}

using WindowClearTest = EngineTest;

TEST_F(WindowClearTest, TheWindowIsFilledOnceAFrameWhereNoBarsShowAndBlackBesideThePicture) {
    const struct {
        const char* what;
        int width, height;
        bool clears, lens;
        int fills;
    } cases[] = {
        {"one camera", 160, 100, true, false, 1},
        {"after a camera that draws into a picture of its own", 160, 100, true, true, 1},
        {"with bars beside the picture", 240, 100, true, true, 2},
        {"by a camera that does not clear", 160, 100, false, true, 1},
    };
    for (const auto& [what, width, height, clears, lens, fills] : cases) {
        Restart();
        Window window{{.width = width, .height = height, .offscreen = true}};
        Painter painter{window};
        const PixelRect picture = window.Picture();
        // The screen is as large as the picture between the bars, not as the window.
        Screen::Resize(picture.width, picture.height);
        const auto eye = Build(R"({"name": "Eye", "position": [0, 0, -10],
            "components": {"Camera": {"backgroundColor": "#369"}}})")
                             ->Get<Camera>();
        eye->clears = clears;
        if (lens) {
            const auto other = Build(R"({"name": "Lens", "components": {"Camera": {"backgroundColor": "#f00"}}})");
            other->Get<Camera>()->target = Texture::Target(16, 16);
        }
        painter.DrawFrame();
        EXPECT_EQ(painter.WindowClears(), fills) << what;
        const Bitmap seen = painter.ReadWindow();
        const Pixel middle = seen.At(width / 2, height / 2), side = seen.At(0, height / 2);
        EXPECT_EQ(fmt::format("{:02x}{:02x}{:02x}", middle.r, middle.g, middle.b), clears ? "336699" : "000000")
            << what;
        if (picture.x > 0) {
            EXPECT_EQ(side.r + side.g + side.b, 0) << what;
        }
    }
}

TEST_F(WindowClearTest, AShadersPixelCountsFromThePicturesCornerBesideBarsAndInATarget) {
    // White on the four by four pixels in the corner of what is drawn, and on nothing else.
    WriteAsset("shaders/Test/Corner.frag",
               "#include \"include/fragment.glsl\"\n"
               "void main() { result = vec4(vec3(all(lessThan(ScreenPixel(), vec2(4.0)))), 1.0); }\n");
    const auto white = [](const Bitmap& seen) {
        // While searching, the last two fields hold the greatest x and y found, and only the
        // return turns them into a size. If nothing is lit the size comes out negative and matches
        // no expected rectangle.
        PixelRect lit{seen.width, seen.height, -1, -1};
        for (int y = 0; y < seen.height; ++y) {
            for (int x = 0; x < seen.width; ++x) {
                if (seen.At(x, y).r < 128) continue;
                lit = {std::min(lit.x, x), std::min(lit.y, y), std::max(lit.width, x), std::max(lit.height, y)};
            }
        }
        return PixelRect{lit.x, lit.y, lit.width - lit.x + 1, lit.height - lit.y + 1};
    };
    // Bars at the sides, bars above and below, and none.
    for (const glm::ivec2& size : {glm::ivec2(240, 100), glm::ivec2(120, 200), glm::ivec2(160, 100)}) {
        Restart();
        Window window{{.width = size.x, .height = size.y, .offscreen = true}};
        Painter painter{window};
        const PixelRect picture = window.Picture();
        Screen::Resize(picture.width, picture.height);
        Build(R"({"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {}}})");
        // Large enough to fill the view of the main camera and also that of the lens 50 units
        // away.
        Build(R"({"name": "Sheet", "scale": 1000, "components": {"MeshRenderer": {"mesh": "Quad",
            "material": "Test/Corner"}}})");
        // A camera that draws the same sheet into a picture of its own, shown on a square 32 pixels a side in the
        // middle of the window.
        const auto lens = Build(R"({"name": "Lens", "position": [50, 0, -10], "components": {"Camera": {
            "orthographicSize": 1, "depth": 5}}})")
                              ->Get<Camera>();
        lens->target = Texture::Target(16, 16);
        const auto shown = Build(R"({"name": "Shown", "position": [0, 0, -1],
            "components": {"MeshRenderer": {"mesh": "Quad", "material": {"_Color": "#fff"}}}})");
        // The picture's height stands for 10 units, so 32 pixels are 32 / (height / 10) units: 3.2
        // for a height of 100.
        shown->SetLocalScale(32.f / (float(picture.height) / 10));
        shown->Get<MeshRenderer>()->OwnMaterial()->SetMainTexture(lens->target);
        painter.DrawFrame();
        const Bitmap seen = painter.ReadWindow();
        const glm::ivec2 square = glm::ivec2(picture.x, picture.y) + glm::ivec2(picture.width, picture.height) / 2 - 16;
        // Only the columns left of the middle square are searched, which keeps the white shown
        // from the target out of the result.
        EXPECT_EQ(white(seen.Cut({0, 0, square.x, seen.height})), (PixelRect{picture.x, picture.y, 4, 4}))
            << size.x << "x" << size.y;
        // The target's 16 pixels are stretched over 32, so its 4 x 4 corner appears as 8 x 8. A
        // count that started from the window's corner would have moved it.
        EXPECT_EQ(white(seen.Cut({square.x, square.y, 32, 32})), (PixelRect{0, 0, 8, 8}))
            << size.x << "x" << size.y << " in a target";
    }
}

TEST_F(PainterTest, CoverageTexturesFollowTheirWrites) {
    const TexturePtr page = Texture::Coverage(1, 1);
    Square({0, 0, 0}, "#0f0")->OwnMaterial()->SetMainTexture(page);
    // A fresh coverage texture holds zeros and shows nothing. The write after this first frame
    // must reach the next one; 0x88 of coverage turns full green into 0x88, the digit 8.
    EXPECT_EQ(ColorAt(0, 0), "#000");
    page->Write({0, 0, 1, 1}, std::array<std::uint8_t, 1>{0x88});
    EXPECT_EQ(ColorAt(0, 0), "#080");
}

TEST_F(PainterTest, NestedClipsIntersectAndCull) {
    DrawQueue queue;
    queue.Begin(camera->MakeView());
    queue.PushClip({{-2, -2}, {2, 2}}, Mat4(1));
    queue.PushClip({{0, -9}, {9, 1}}, Mat4(1));
    for (const float x : {0.f, 5.f}) {
        queue.AddQuads({}, std::array<Vertex, 4>{{{{x, 0, 0}}, {{x + 1, 0, 0}}, {{x + 1, 1, 0}}, {{x, 1, 0}}}});
    }
    ASSERT_EQ(queue.Batches().size(), 1u);
    // The first clip is 60 to 100 across and 30 to 70 upwards in pixels, the second 80 to 170 and
    // -40 to 60. They share 80 to 100 and 30 to 60. The square at x = 5 starts at pixel 130 and is
    // dropped, which leaves the six indices of one square.
    EXPECT_EQ(queue.Batches()[0].clip, (PixelRect{80, 30, 20, 30}));
    EXPECT_EQ(queue.Batches()[0].indexCount, 6u);
}

TEST_F(PainterTest, AClipOfPixelsNestsWithClipsOfTheWorld) {
    DrawQueue queue;
    queue.Begin(camera->MakeView());
    queue.PushClip({{-2, -2}, {2, 2}}, Mat4(1));
    queue.PushClip(PixelRect{0, 55, 90, 100});
    queue.AddQuads({}, std::array<Vertex, 4>{{{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}}});
    queue.AddQuads({}, std::array<Vertex, 4>{{{{0, -2, 0}}, {{1, -2, 0}}, {{1, -1, 0}}, {{0, -1, 0}}}});
    queue.PopClip();
    queue.AddQuads({}, std::array<Vertex, 4>{{{{0, -2, 0}}, {{1, -2, 0}}, {{1, -1, 0}}, {{0, -1, 0}}}});
    ASSERT_EQ(queue.Batches().size(), 2u);
    // The outer clip covers 60 to 100 by 30 to 70 and the pixel clip 0 to 90 by 55 to 155, which
    // leaves 60 to 90 by 55 to 70. The second square lies between rows 30 and 40, outside it.
    EXPECT_EQ(queue.Batches()[0].clip, (PixelRect{60, 55, 30, 15}));
    EXPECT_EQ(queue.Batches()[0].indexCount, 6u);  // The square below the clip is left out.
    // With the inner clip popped, the outer one holds again, and the same low square is now drawn
    // in a batch of its own.
    EXPECT_EQ(queue.Batches()[1].clip, (PixelRect{60, 30, 40, 40}));
}

TEST_F(PainterTest, AFlatLineKeepsItsPixelWidthAndGrowsNoSpike) {
    // The middle points differ only in depth, so on screen that stretch has no length and the line
    // doubles back on itself almost exactly. A pointed join there would shoot out past x = 0,
    // where the last check looks. Six pixels are 0.6 units, so the line ends 0.3 above its middle,
    // between the first two checks.
    Build(R"({"name": "Aim", "components": {"LineRenderer": {"flat": true, "widthInPixels": true, "startWidth": 6,
        "endWidth": 6, "points": [[-7, 0, 0], [0, 0, 2000], [0, 0, 2001], [-7, -0.1, 2002]]}}})");
    EXPECT_EQ(ColorAt(-1, 0.25f), "#fff");
    EXPECT_EQ(ColorAt(-1, 0.35f), "#000");
    EXPECT_EQ(ColorAt(0.5f, 0), "#000");
}

TEST_F(PainterTest, ATrailFollowsAndRunsOut) {
    const auto spark = Build(R"({"name": "Spark", "components": {"TrailRenderer": {"width": 1, "time": 0.5}}})");
    // Lets the trail begin at the origin before the spark jumps to 4, so that the stretch between
    // them passes x = 2. Afterwards 0.6 seconds outlast the trail's time of 0.5.
    RunFrames();
    spark->SetPosition({4, 0, 0});
    RunFrames();
    EXPECT_EQ(ColorAt(2, 0), "#fff");
    RunFor(0.6f);
    EXPECT_EQ(ColorAt(2, 0), "#000");
}

TEST_F(PainterTest, ASpriteFromItsAtlasMatchesThePictureAlone) {
    const auto sprites = Sprite::LoadAll("");
    // Picks a picture with at least a fifth of its height empty and a pivot off the middle, since
    // mistakes in trimming or placing would not show on one that is full and centred.
    const auto found = std::ranges::find_if(sprites, [](const SpritePtr& sprite) {
        return sprite->texture->GetSource().isAtlas && sprite->visible.Height() < 0.8f && sprite->pivot.y != 0.5f;
    });
    ASSERT_NE(found, sprites.end());
    const SpritePtr sprite = *found;
    const auto object = SceneObject::Create("Picture");
    object->SetLocalScale(4 / std::max(sprite->WorldSize().x, sprite->WorldSize().y));

    object->Add<SpriteRenderer>()->sprite = sprite;
    painter.DrawFrame();
    const Bitmap trimmed = painter.ReadPicture();
    // Both renderers sit on the same object, so the sprite must be off before its untrimmed
    // picture is drawn in the same place.
    object->Get<SpriteRenderer>()->SetEnabled(false);
    const auto whole = object->Add<MeshRenderer>();
    whole->mesh = sprite->MakeMesh();
    whole->OwnMaterial()->SetMainTexture(Texture::Load(sprite->path));
    painter.DrawFrame();
    const Bitmap alone = painter.ReadPicture();

    int light = 0, difference = 0;
    for (std::size_t i = 0; i < alone.pixels.size(); ++i) {
        light += alone.pixels[i].g;
        difference += std::abs(alone.pixels[i].g - trimmed.pixels[i].g);
    }
    // The two are filtered from different textures, so edges may differ a little: up to a tenth of
    // all the light. An entirely dark picture would fail too, as 0 is not less than 0.
    EXPECT_LT(difference, light / 10) << sprite->path;
}

TEST_F(PainterTest, APictureShownAtFullSizeOrLargerIsReadWithoutMipLevels) {
    const auto sprites = Sprite::LoadAll("");
    const auto found = std::ranges::find_if(sprites, [](const SpritePtr& sprite) {
        return sprite->texture->GetSource().isAtlas && sprite->TextureRect().Width() >= 20;
    });
    ASSERT_NE(found, sprites.end());
    const Sprite& sprite = **found;
    // The scale at which one texel covers one pixel. A picture of 200 texels that is 2 units wide
    // takes 20 pixels, so it needs a scale of 10.
    const float fullSize = sprite.TextureRect().Width() / (sprite.WorldSize().x * PIXELS_PER_UNIT);
    const Rect area{Vec2(sprite.LocalBounds().min), Vec2(sprite.LocalBounds().max)};
    const Brush additive{.material = Resources::Load<Material>("Additive").get()};

    struct Case {
        const char* what;
        float scale, degrees;
        Brush brush;
        bool fullSize;
    };
    for (const auto& [what, scale, degrees, brush, expected] : {
             Case{"at full size", 1, 0, {}, true},
             Case{"enlarged", 3, 0, {}, true},
             Case{"turned", 1, 30, {}, true},
             Case{"a fifth smaller", 0.8f, 0, {}, true},
             Case{"a third smaller", 0.67f, 0, {}, false},
             Case{"halved and turned", 0.5f, 30, {}, false},
             Case{"by a shader of its own", 1, 0, additive, false},
         }) {
        DrawQueue queue;
        queue.Begin(camera->MakeView());
        const Mat4 toWorld =
            glm::rotate(Mat4(1), glm::radians(degrees), Vec3(0, 0, 1)) * glm::scale(Mat4(1), Vec3(fullSize * scale));
        queue.AddSprite(brush, sprite, area, Color(1, 1, 1, 1), toWorld);
        ASSERT_EQ(queue.Batches().size(), 1u) << what;
        EXPECT_EQ(queue.Batches()[0].fullSize, expected) << what;
    }
}

TEST_F(PainterTest, TexturesThatAShaderReadsAtFullSizeGiveTheSameColoursAndStillRepeat) {
    // The coordinates run from -1 to 2, so the pattern is read beyond its edges on both sides,
    // where repeating and clamping differ. One of the textures tiles and the other does not.
    const std::string body =
        "#include \"include/fragment.glsl\"\nuniform sampler2D _Pattern;\n"
        "void main() { result = textureLod(_Pattern, uv * 3.0 - 1.0, 0.0); }\n";
    WriteAsset("shaders/Test/Mipped.frag", body);
    // The setting takes several names, and _Other is not a texture of this shader, which must do
    // no harm.
    WriteAsset("shaders/Test/FullSize.frag", "#pragma full_size _Other _Pattern\n" + body);
    const auto square = Build(R"({"name": "Square", "scale": 8, "components": {"MeshRenderer": {"mesh": "Quad"}}})");
    const auto picture = [&](const std::string& shader, const std::string& texture) {
        square->Get<MeshRenderer>()->SetSharedMaterial(Material::Create(shader));
        square->Get<MeshRenderer>()->SharedMaterial()->SetTexture("_Pattern", Texture::Load(texture));
        painter.DrawFrame();
        return painter.ReadPicture();
    };
    for (const std::string texture : {"Map/Ground/snow", "Map/Sky/village"}) {
        ASSERT_EQ(Texture::Load(texture)->GetSource().tiles, texture == "Map/Ground/snow");
        const Bitmap mipped = picture("Test/Mipped", texture), fullSize = picture("Test/FullSize", texture);
        std::set<std::uint32_t> colours;
        int worst = 0;
        for (std::size_t i = 0; i < mipped.pixels.size(); ++i) {
            const Pixel a = mipped.pixels[i], b = fullSize.pixels[i];
            colours.insert(a.r << 16 | a.g << 8 | a.b);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        // A plain or empty image would match itself whatever the shader did, so the pictures must
        // be varied before the comparison means anything.
        EXPECT_GT(colours.size(), 20u) << texture;
        EXPECT_LE(worst, 1) << texture;
    }
}

TEST_F(PainterTest, EveryCutOfTheGamesPicturesKeepsAllThatFilteringReads) {
    std::map<std::filesystem::path, Bitmap> pages;
    int cut = 0;
    for (const SpritePtr& sprite : Sprite::LoadAll("")) {
        if (sprite->cuts.empty()) continue;
        ++cut;
        const std::filesystem::path& file = sprite->texture->GetSource().file;
        // Many sprites share a page, so each page is loaded once and kept.
        if (!pages.contains(file)) pages[file] = Bitmap::Load(file);
        const Rect area = sprite->TextureRect();
        const glm::ivec2 corner = glm::round(area.min), size = glm::round(area.Size());
        const Bitmap picture = pages[file].Cut({corner.x, corner.y, size.x, size.y});
        const Vec2 low = glm::round(sprite->visible.min * Vec2(size)),
                   high = glm::round(sprite->visible.max * Vec2(size));
        std::vector<PixelCut> cuts;
        // A sprite's cuts are written for positions from 0 to 1 across the picture. Dividing by
        // the size makes them fit pixels: in a picture 200 wide, c.x / 200 * 50 equals c.x * 0.25.
        // The limit c.z stays as it is.
        for (const Vec3& c : sprite->cuts) cuts.push_back({c.x / float(size.x), c.y / float(size.y), c.z});
        const PixelRect visible{int(low.x), int(low.y), int(high.x - low.x), int(high.y - low.y)};
        EXPECT_EQ(FirstPlaceCutOff(picture, cuts, DrawnArea(picture, visible)), std::nullopt) << sprite->path;
    }
    EXPECT_GT(cut, 100) << "the pictures of the atlases have cuts";
}

TEST_F(PainterTest, ASpriteLeavesOutWhatLiesBeyondItsCutsAndLooksTheSame) {
    if (!epoxy_has_gl_extension("GL_EXT_clip_cull_distance")) GTEST_SKIP() << "the renderer cannot cut";
    const SpritePtr sprite = Sprite::Load("Scenery/pine");
    ASSERT_TRUE(sprite && !sprite->cuts.empty());
    // The copy differs from the sprite only in having no cuts, so any difference between the two
    // drawings comes from cutting.
    auto uncut = std::make_shared<Sprite>(*sprite);
    uncut->cuts.clear();
    const SpritePtr whole = uncut;
    const auto object = SceneObject::Create("Pine");
    const auto renderer = object->Add<SpriteRenderer>();
    const auto draw = [&](const SpritePtr& picture) {
        renderer->sprite = picture;
        painter.DrawFrame();
        return painter.ReadPicture();
    };

    const auto standTall = [&](float height) {
        const float scale = height / sprite->WorldSize().y;
        object->SetLocalScale(scale);
        // Moves the pivot so that the middle of the picture lands on the origin. The function
        // returned turns a fraction of the picture into a point of the world; it captures by value
        // because scale is gone once standTall returns.
        object->SetPosition(Vec3((sprite->pivot - 0.5f) * sprite->WorldSize() * scale, 0));
        return [=](Vec2 fraction) { return (fraction - 0.5f) * sprite->WorldSize() * scale; };
    };

    // A shader that paints all it is given shows where the cuts are: just inside the top left corner of what the
    // sprite would draw without them.
    const std::string everywhere = "#include \"include/fragment.glsl\"\nvoid main() { result = vec4(1); }\n";
    WriteAsset("shaders/Test/Everywhere.frag", everywhere);
    WriteAsset("shaders/Test/EverywhereCut.frag", "#pragma cuts\n" + everywhere);
    const Vec2 margin = 8.f / sprite->TextureRect().Size();
    const Vec2 corner(std::max(sprite->visible.min.x - margin.x, 0.f) + 0.03f,
                      std::min(sprite->visible.max.y + margin.y, 1.f) - 0.03f);
    for (const auto& [height, shader, cut] : {std::tuple{9.f, "Test/EverywhereCut", true},
                                              {4.f, "Test/EverywhereCut", false},
                                              {9.f, "Test/Everywhere", false}}) {
        renderer->SetSharedMaterial(Resources::Load<Material>(shader));
        const Vec2 point = standTall(height)(corner);
        const auto whiteAt = [&](const Bitmap& picture) {
            const Vec2 pixel = Vec2(WIDTH, HEIGHT) / 2.f + point * float(PIXELS_PER_UNIT);
            return picture.At(int(pixel.x), int(pixel.y)).r == 255;
        };
        // Without cuts the point must be painted, which proves that it lies within the sprite's
        // area before the next check expects it to be missing.
        EXPECT_TRUE(whiteAt(draw(whole))) << height;
        // A small one is drawn whole: cutting would cost the renderer more than the pixels it spares. So is one whose
        // shader does not ask for cuts.
        EXPECT_EQ(whiteAt(draw(sprite)), !cut) << "the top corners of a pine " << height << " tall, by " << shader;
    }

    renderer->SetSharedMaterial(Resources::Load<Material>("Map/Card"));
    camera->backgroundColor = Color(0.3f, 0.5f, 0.2f, 1);
    for (const auto& [what, scale, degrees] : {std::tuple{"taller than the view", 12.f, 0.f},
                                               {"read from smaller mip levels", 9.f, 0.f},
                                               {"turned", 9.f, 35.f},
                                               {"mirrored", -9.f, 0.f}}) {
        standTall(std::abs(scale));
        // standTall takes the height without its sign; the mirroring is put in here, on the x
        // scale alone. The rotation is set anew in each case because standTall leaves it as it
        // was.
        object->SetLocalScale(object->LocalScale() * Vec3(scale < 0 ? -1 : 1, 1, 1));
        object->SetLocalRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)));
        const Bitmap expected = draw(whole), cutOff = draw(sprite);
        int largest = 0;
        for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
            const Pixel a = expected.pixels[i], b = cutOff.pixels[i];
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        // Cuts may remove only what is transparent, so apart from rounding the two drawings must
        // agree in every pixel.
        EXPECT_LE(largest, 2) << what;
    }

    // Nor does an unblended picture with cuts paint its whole rectangle.
    WriteAsset(
        "shaders/Test/Unblended.frag",
        "#pragma blend opaque\n#pragma cuts\n#include \"include/fragment.glsl\"\nvoid main() { result = vec4(1); }\n");
    for (const auto& [picture, covers] : {std::pair{whole, true}, std::pair{sprite, false}}) {
        DrawQueue queue;
        queue.Begin(camera->MakeView());
        // Forty units a side, far more than the 16 x 10 of the view. Only the cuts can keep the
        // sprite from covering it, and then the clear beneath must not be spared.
        const Rect area{Vec2(-20), Vec2(20)};
        queue.AddSprite({.material = Resources::Load<Material>("Test/Unblended").get()}, *picture, area,
                        Color(1, 1, 1, 1), Mat4(1));
        queue.Seal();
        EXPECT_EQ(queue.CoversView([](const DrawQueue::Batch&) { return true; }), covers);
    }
}

TEST_F(PainterTest, EveryShaderCompiles) {
    const auto names = Assets::List("shaders", ".frag");
    // Squares with different shaders cannot share a batch, so each shader that draws adds one
    // call, and a missing call means that a shader was left out.
    for (const std::string& name : names) Square({0, 0, 0}, "#fff", name);
    painter.DrawFrame();
    EXPECT_EQ(painter.DrawCalls(), std::ssize(names));
}

TEST_F(PainterTest, EveryShaderFindsItsPixelInThePictureNotOnTheSurface) {
    for (const std::string ending : {".frag", ".glsl"}) {
        for (const std::string& name : Assets::List("shaders", ending)) {
            const std::string source = Assets::Read("shaders/" + name + ending).value_or("");
            // gl_FragCoord counts from the corner of the surface, which is not the picture's
            // corner where there are bars. The plain text is searched, included files as well, so
            // even a mention in a remark fails.
            EXPECT_EQ(source.find("gl_FragCoord"), std::string::npos) << name << ending;
        }
    }
}

TEST_F(PainterTest, ABrokenShaderIsReportedOnceAndSparesTheRest) {
    WriteAsset("shaders/Broken.frag", "void main() { nonsense; }");
    ExpectError("\"Broken\" does not compile");
    Square({0, 0, 0}, "#f00", "Broken");
    Square({3, 0, 0}, "#0f0");
    painter.DrawFrame();
    // ColorAt draws a second frame, so the broken shader has come up twice by the time the log is
    // counted, and the green square must appear all the same.
    EXPECT_EQ(ColorAt(3, 0), "#0f0");
    EXPECT_EQ(CountLogged("does not compile"), 1);
}

}  // namespace
}  // namespace glint
