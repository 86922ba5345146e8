/*
 * Checks how the sky is split into horizontal bands, each drawn by a shader that reads no more
 * pictures than its rows need. SkyTest draws the sky's heights with a shader of its own, works out
 * from the pixels what each row needs, and compares that with the bands computed from the same
 * camera. The remaining tests check the choice of reads and shaders by number, and that the
 * picture files are empty where the bands skip them.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "map/scenery/sky_renderer.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

/// Paints red where the sky's height above the level is above `_Limit`, as the renderer interpolates it.
constexpr std::string_view ABOVE_SHADER = R"(#pragma vertex "vertex/sky.vert"
#pragma blend opaque
#include "include/fragment.glsl"
uniform float _Limit;
void main() { result = vec4(uv2.y > _Limit ? 1.0 : 0.0, 0.0, 0.0, 1.0); }
)";

class SkyTest : public EngineTest {
protected:
    // The shader has to exist as an asset before Show builds the material that names it.
    SkyTest() { WriteAsset("shaders/Test/SkyAbove.frag", ABOVE_SHADER); }

    // Note the order: roll comes before yaw here, while Show passes pitch, yaw and roll to the
    // camera.
    struct Picture {
        int width, height;
        float pitch, roll = 0, yaw = 0;
    };

    /// For each row of pixels from the bottom, whether the sky there lies above `limit` all along it.
    std::vector<bool> RowsAbove(float limit) {
        // The limit is a uniform of the shared material, so every call needs a new frame drawn
        // before the picture is read.
        grid->SharedMaterial()->SetFloat("_Limit", limit);
        painter->DrawFrame();
        const Bitmap bitmap = painter->ReadPicture();
        std::vector<bool> rows;
        for (int y = 0; y < bitmap.height; ++y) {
            int red = 0;
            for (int x = 0; x < bitmap.width; ++x) red += bitmap.At(x, y).r > 127;
            // Without roll or yaw a row keeps to one height, so it is red all along or not at all.
            // A mixed row could not be given a single answer.
            EXPECT_TRUE(red == 0 || red == bitmap.width) << "a row of the sky is not level at " << limit;
            rows.push_back(red > 0);
        }
        return rows;
    }

    void Show(const Picture& picture) {
        Screen::Resize(picture.width, picture.height);
        // The painter was built on the old window, so it has to go before `emplace` destroys that
        // window.
        painter.reset();
        window.emplace(Window::Options{.width = picture.width, .height = picture.height, .offscreen = true});
        painter.emplace(*window);
        camera = Build(R"({"name": "Eye", "components": {"Camera": {"orthographic": false, "fieldOfView": 36,
            "nearClip": 1, "farClip": 400}}})")
                     ->Get<Camera>();
        camera->Object()->SetWorldEuler({picture.pitch, picture.yaw, picture.roll});
        grid = Build(R"({"name": "Sky", "components": {"MeshRenderer": {"mesh": {"size": [1, 1], "cells": [16, 12]},
            "material": {"shader": "Test/SkyAbove"}}}})")
                   ->Get<MeshRenderer>();
    }

    // Must follow each Show before the next one, which replaces both references and would leave
    // the old camera and grid in the scene.
    void Hide() {
        Destroy(camera->Object());
        Destroy(grid->Object());
        RunFrames();
    }

    // Declared before the painter because members are destroyed in reverse order: the painter goes
    // first, while its window still exists.
    std::optional<Window> window;
    std::optional<Painter> painter;
    Ref<Camera> camera;
    Ref<MeshRenderer> grid;
};

TEST(SkyBandsTest, EachReadsTheLeastThatCoversWhatCanShowInIt) {
    using S = SkyRenderer;
    const struct {
        float low, high;
        // The cases sit on the limits: the skyline shows below -5, the stars above -11, the
        // curtain from -11 to 2 and from 27 to 61. So -12 to -10 crosses -11 and needs everything,
        // while 2 to 27 only touches both curtains and needs the stars alone.
        unsigned reads;
    } cases[] = {
        {-40, -12, S::SKYLINE},
        {-12, -10, S::EVERYTHING},
        {-7, -6, S::EVERYTHING},
        {-5, 1.9f, S::STARS | S::CURTAIN},
        {2, 27, S::STARS},
        {26, 28, S::STARS | S::CURTAIN},
        {60, 62, S::STARS | S::CURTAIN},
        {61, 90, S::STARS},
        {-11, -11, S::SKYLINE},
    };
    for (const auto& c : cases) EXPECT_EQ(S::ReadsBetween(c.low, c.high), c.reads) << c.low << " to " << c.high;

    EXPECT_EQ(S::ShaderFor(S::SKYLINE, false), "Map/SkyBelowTheStarsOfOneRegion");
    EXPECT_EQ(S::ShaderFor(S::SKYLINE, true), "Map/SkyBelowTheStars");
    EXPECT_EQ(S::ShaderFor(S::STARS, true), "Map/SkyBetweenTheCurtains");
    EXPECT_EQ(S::ShaderFor(S::CURTAIN, false), "Map/SkyAboveTheSkyline");
    // Skyline and stars without the curtain have no shader to themselves and get the one for the
    // whole sky, here in its form for one region.
    EXPECT_EQ(S::ShaderFor(S::SKYLINE | S::STARS, false), "Map/SkyOfOneRegion");
    EXPECT_EQ(S::ShaderFor(S::EVERYTHING, true), "Map/Sky");
}

TEST_F(SkyTest, EveryRowIsInOneBandThatReadsWhatCanShowThereAndLittleMore) {
    // The map, the cover, the tilt between them and beyond, at 16:9 and 4:3 and at sizes whose rows do not divide
    // evenly among the grid's.
    const Picture pictures[] = {{320, 180, 22}, {240, 180, 22},  {320, 180, -40}, {240, 180, -40},
                                {301, 169, 5},  {250, 181, -15}, {320, 180, 60},  {320, 180, -75}};
    for (const Picture& picture : pictures) {
        Show(picture);
        const std::vector<SkyRenderer::Band> bands = SkyRenderer::BandsFor(camera->MakeView());
        // Each vector is true where the row lies above its limit, `below5` included, which is why
        // that one is negated below.
        const auto below5 = RowsAbove(-5), above11 = RowsAbove(-11), above2 = RowsAbove(2), above27 = RowsAbove(27),
                   above61 = RowsAbove(61);
        std::vector<unsigned> needs;
        for (int y = 0; y < picture.height; ++y) {
            // A row at height -8 is not above -5, is above -11 and is not above 2, so it needs all
            // three. A row at 40 lies between 27 and 61 and needs the stars and the curtain.
            unsigned need = 0;
            if (!below5[y]) need |= SkyRenderer::SKYLINE;
            if (above11[y]) need |= SkyRenderer::STARS;
            if ((above11[y] && !above2[y]) || (above27[y] && !above61[y])) need |= SkyRenderer::CURTAIN;
            needs.push_back(need);
        }
        ASSERT_EQ(std::ssize(needs), picture.height);

        // The first row not yet covered. The bands must come in order from the bottom row, each
        // starting where the last one ended.
        int next = 0;
        for (const SkyRenderer::Band& band : bands) {
            ASSERT_EQ(band.firstRow, next) << "the bands leave a gap or overlap at pitch " << picture.pitch;
            ASSERT_GT(band.rows, 0);
            next += band.rows;
            for (int y = band.firstRow; y < next; ++y) {
                // What the row needs but its band does not read; any bit left here would be
                // missing from the picture.
                EXPECT_EQ(needs[y] & ~band.reads, 0u) << "row " << y << " at pitch " << picture.pitch;
                // Anything read beyond what shows is read only within two rows of where it begins to.
                const unsigned extra = band.reads & ~needs[y];
                // Tries the bits one at a time: for an extra of 5 it checks 1 and 4 and passes
                // over 2.
                for (unsigned read = 1; read <= extra; read <<= 1) {
                    if (!(extra & read)) continue;
                    bool nearby = false;
                    // Cut off at the picture's edges, so row 0 looks at rows 0 to 2.
                    for (int near = std::max(0, y - 2); near <= std::min(picture.height - 1, y + 2); ++near) {
                        nearby = nearby || (needs[near] & read);
                    }
                    EXPECT_TRUE(nearby) << "row " << y << " reads " << read << " at pitch " << picture.pitch;
                }
            }
        }
        // Without this, bands that stop short of the top row would pass.
        EXPECT_EQ(next, picture.height);
        Hide();
    }
}

TEST_F(SkyTest, WhereTheCameraRollsOrTurnsAsideOneBandReadsEverything) {
    // A roll of 3 or a turn of 4 is enough on its own to give up the split and cover all 90 rows
    // with one band.
    for (const Picture& picture : {Picture{160, 90, 22, 3, 0}, Picture{160, 90, 22, 0, 4}}) {
        Show(picture);
        EXPECT_EQ(SkyRenderer::BandsFor(camera->MakeView()),
                  (std::vector<SkyRenderer::Band>{{0, 90, SkyRenderer::EVERYTHING}}));
        Hide();
    }
}

TEST(SkyPicturesTest, AreEmptyWhereTheBandsLeaveThemOut) {
    const auto rows = [](const std::string& name) {
        const TexturePtr texture = Texture::Load(name);
        Bitmap bitmap = Bitmap::Load(texture->GetSource().file);
        // A texture may be one area of a larger file. Cutting it out makes row 0 and the last row
        // those of the picture itself.
        if (texture->GetSource().area != PixelRect{0, 0, bitmap.width, bitmap.height}) {
            bitmap = bitmap.Cut(texture->GetSource().area);
        }
        return bitmap;
    };
    // With `colourOnly` a black pixel counts as empty whatever its alpha; otherwise alpha must be
    // 0 as well.
    const auto emptyRow = [](const Bitmap& bitmap, int y, bool colourOnly) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel p = bitmap.At(x, y);
            if (p.r || p.g || p.b || (!colourOnly && p.a)) return false;
        }
        return true;
    };
    // A curtain is read clamped short of its picture's edges beyond its foot and top: those two rows at each edge.
    const Bitmap aurora = rows("Map/Sky/aurora");
    for (const int y : {0, 1, aurora.height - 2, aurora.height - 1}) EXPECT_TRUE(emptyRow(aurora, y, true)) << y;
    // Above the skylines their pictures' top row is read; and above `SkylineTop` only rows that hold nothing.
    for (const std::string region : {"village", "wood", "tarn", "stones", "springs", "crags", "observatory"}) {
        const Bitmap skyline = rows("Map/Sky/" + region);
        EXPECT_TRUE(emptyRow(skyline, skyline.height - 1, false)) << region;
        const float top = SkyRenderer::SkylineTop(Texture::Load("Map/Sky/" + region).get());
        // SkylineTop can also return infinity, as for the stars below, and no row could be
        // computed from that.
        ASSERT_LE(top, SkyRenderer::SKYLINE_TOP) << region;
        // The place of the top within the picture, 0 at its foot and 1 at its upper edge.
        const float fraction =
            (top - SkyRenderer::SKYLINE_FOOT) / (SkyRenderer::SKYLINE_TOP - SkyRenderer::SKYLINE_FOOT);
        // A read there takes the row below its point and the one above, by the renderer's rounding.
        const int lowest = int(std::floor(fraction * float(skyline.height) - 0.5f - 1e-3f));
        EXPECT_TRUE(emptyRow(skyline, lowest, false)) << region;
        // The row beneath must hold something, or the top could be lower and the costlier band
        // shorter.
        EXPECT_FALSE(emptyRow(skyline, lowest - 1, false)) << region << ": the top lies higher than it needs to";
    }
    EXPECT_NEAR(SkyRenderer::SkylineTop(Texture::Load("Map/Sky/village").get()), -9.8f, 1e-4f);
    // What the sky does not know, or a picture full to its top, is read as far up as it reaches.
    EXPECT_EQ(SkyRenderer::SkylineTop(nullptr), SkyRenderer::SKYLINE_TOP);
    EXPECT_EQ(SkyRenderer::SkylineTop(Texture::Coverage(4, 4).get()), SkyRenderer::SKYLINE_TOP);
    // Compared for equality because infinity minus infinity is not a number, which a tolerance
    // check would reject.
    EXPECT_EQ(SkyRenderer::SkylineTop(Texture::Load("Map/Sky/stars").get()), std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace glint
