/*
 * Bakes small SVG pictures from a temporary folder and checks the pages, index and cache that come
 * out. Draw writes the sources, Bake turns them into output, and Find, PageOf and PixelOf read
 * that output back from disk, so they show the state after the latest bake. The later tests need
 * no folders: they hand pictures made in memory straight to FitCuts and LayOutPages. Cuts are
 * judged by FirstPlaceCutOff for what they must keep, and by counting pixels for what they should
 * spare.
 */
#include "tools/baker/bake.h"

#include "tools/baker/atlas.h"
#include "tools/baker/outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/host/files.h"
#include "engine/render/bitmap.h"
#include "engine/scene/data.h"
#include "tests/engine/render/cut_check.h"

namespace glint::baker {
namespace {

namespace fs = std::filesystem;

class BakeTest : public ::testing::Test {
protected:
    // Slashes in the name become folders below the art folder. A failed write ends only this
    // function, as ASSERT_TRUE returns from where it stands; the calling test is marked as failed
    // but runs on.
    void Draw(const std::string& name, const std::string& attributes, const std::string& body) {
        const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
        ASSERT_TRUE(Files::Replace(folders.art / (name + ".svg"), svg));
    }

    /// The index's entries for a picture's page and for the picture.
    std::pair<Data, Data> Find(const std::string& name) {
        // The index is parsed anew on each call, because another bake can give a picture's page a
        // different file. Bake must have run before.
        const Data index = Data::Parse(*Files::Read(folders.output / "index.json"), "index");
        for (const Data& page : index.Items()) {
            for (const Data& sprite : page["sprites"].Items()) {
                if (sprite["name"].Text() == name) return {page, sprite};
            }
        }
        throw std::runtime_error(name + " was not baked");
    }

    fs::path PageOf(const std::string& name) { return folders.output / Find(name).first["file"].Text(); }

    // Counts from the bottom left of the picture's area on its page. Coordinates outside the area
    // are allowed, and reach the margin around it.
    Pixel PixelOf(const std::string& name, int x, int y) {
        const Data area = Find(name).second["area"];
        return Bitmap::Load(PageOf(name)).At(area[0].Int() + x, area[1].Int() + y);
    }

    // Must stay above the folders, whose initialisers call root.Path(): members are initialised in
    // the order they are declared.
    TemporaryFolder root;
    BakeFolders folders{root.Path() + "/art", root.Path() + "/out", root.Path() + "/cache"};
};

const std::string SQUARE = "viewBox='0 0 10 10'";
const std::string RED = "<rect width='10' height='10' fill='#f00'/>";

TEST_F(BakeTest, PacksAGroupUprightPremultipliedAndPadded) {
    Draw("A/red", SQUARE, RED);
    Draw("A/sub/corner", SQUARE, "<rect width='4' height='3' fill='#fff' opacity='0.5'/>");
    Draw("A/tile", SQUARE + " data-tile='true'", RED);
    Draw("B/red", SQUARE + " data-scale='1'", RED);
    ASSERT_TRUE(Bake(folders).empty());

    // A subfolder goes on the page of its group, another top folder gets a page of its own, and a
    // tile stays out of the atlases altogether.
    EXPECT_EQ(PageOf("A/red"), PageOf("A/sub/corner"));
    EXPECT_NE(PageOf("A/red"), PageOf("B/red"));
    EXPECT_FALSE(Find("A/tile").first["atlas"].Bool());

    const Data corner = Find("A/sub/corner").second;
    // Without data-scale, ten units become 20 pixels. The rectangle hangs from the top, 3 units or
    // 6 pixels high, so counted from below it starts at 20 - 6 = 14. Its 4 units of width make 8
    // pixels.
    EXPECT_EQ(corner["visible"][1].Int(), 14);
    EXPECT_EQ(corner["visible"][2].Int(), 8);
    EXPECT_FALSE(corner["opaque"].Bool());
    // Row 19 is the top one of 20. White at half opacity is stored with its colour multiplied by
    // alpha, so all four channels read 128 instead of 255, 255, 255, 128.
    EXPECT_EQ(PixelOf("A/sub/corner", 0, 19), (Pixel{128, 128, 128, 128}));
    EXPECT_TRUE(Find("A/red").second["opaque"].Bool());
    // Eight pixels left of the picture and eight above its top row, 19 + 8 = 27: the corner of the
    // margin must repeat the edge colour.
    EXPECT_EQ(PixelOf("A/red", -8, 27), (Pixel{255, 0, 0, 255}));
}

TEST_F(BakeTest, APictureThatBleedsIsDrawnWiderBeforeItIsCutSoThatABlurKeepsItsEdges) {
    // One stretch of a wider scene: the blurred band runs on beyond the picture, as into the picture beside it.
    const std::string band =
        "<filter id='soft' filterUnits='userSpaceOnUse' x='-50' y='-50' width='120' height='110'>"
        "<feGaussianBlur stdDeviation='3'/></filter>"
        "<rect x='-40' y='-40' width='100' height='90' fill='#fff' filter='url(#soft)'/>";
    const std::string wide = "viewBox='0 0 20 10' data-scale='1'";
    Draw("A/clipped", wide, band);
    // Twelve units cover three standard deviations of the blur, 9, so the pixels at the rim are
    // blurred from a band that is still solid around them. The band's own ends lie at least 40
    // units away and have no effect.
    Draw("A/bleeding", wide + " data-bleed='12'", band);
    ASSERT_TRUE(Bake(folders).empty());
    for (const int x : {0, 10, 19}) {
        EXPECT_EQ(PixelOf("A/bleeding", x, 5).a, 255) << x;
        EXPECT_EQ(PixelOf("A/bleeding", x, 0).a, 255) << x;
    }
    EXPECT_LT(PixelOf("A/clipped", 0, 5).a, 250) << "without bleeding, the blur fades the picture's rim";
    // The extra width serves the drawing only; the area in the index is as wide as without
    // bleeding.
    EXPECT_EQ(Find("A/bleeding").second["area"][2].Int(), Find("A/clipped").second["area"][2].Int());
}

TEST_F(BakeTest, RedoesOnlyWhatChanged) {
    Draw("A/one", SQUARE, RED);
    Draw("B/two", SQUARE + " data-scale='1'", RED);
    Bake(folders);
    // Both are noted before the second bake. Afterwards PageOf would name the new file, and the
    // old time could no longer be read.
    const fs::path stale = PageOf("A/one");
    const auto written = last_write_time(PageOf("B/two"));

    Draw("A/one", SQUARE, "<rect width='10' height='10' fill='#00f'/>");
    Bake(folders);
    EXPECT_EQ(PixelOf("A/one", 5, 5), (Pixel{0, 0, 255, 255}));
    // Changed content goes to a page file with another name, and the old file must not be left
    // behind. The untouched group's page is not even rewritten, as its time shows.
    EXPECT_FALSE(exists(stale));
    EXPECT_EQ(last_write_time(PageOf("B/two")), written);
}

TEST_F(BakeTest, NamesEachBadPictureAndBakesTheRest) {
    Draw("A/broken", SQUARE, "<rect");
    Draw("A/good", SQUARE, RED);
    Draw("A/sizeless", "", RED);
    const auto errors = Bake(folders);
    // Bad pictures come back as a list of messages in the order of their names, not as an
    // exception, so the good picture between them is still baked.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("broken.svg"), std::string::npos);
    EXPECT_NE(errors[1].find("viewBox"), std::string::npos);
    EXPECT_TRUE(exists(PageOf("A/good")));
}

TEST_F(BakeTest, GroupsNamedTogetherShareTheirPage) {
    for (const std::string name : {"A/red", "A/sub/red", "A/apart/red", "A/apart/inner/red", "B/red", "C/red"}) {
        Draw(name, SQUARE, RED);
    }
    // The longest matching folder decides: A/apart and what lies below it leave the page that A
    // and B share, while A/sub stays with A. C is not listed and keeps its own page.
    ASSERT_TRUE(Files::Replace(folders.art / "pages.json", R"({"shared": [["A", "B"], ["A/apart"]]})"));
    ASSERT_TRUE(Bake(folders).empty());
    EXPECT_EQ(PageOf("A/red"), PageOf("B/red"));
    EXPECT_EQ(PageOf("A/red"), PageOf("A/sub/red"));
    EXPECT_NE(PageOf("A/red"), PageOf("C/red"));
    EXPECT_NE(PageOf("A/red"), PageOf("A/apart/red"));
    EXPECT_EQ(PageOf("A/apart/red"), PageOf("A/apart/inner/red"));

    // A text in place of the list, a number among the group names, and JSON that breaks off.
    // Unlike a bad picture, a bad pages.json stops the whole bake with an exception that names the
    // file.
    for (const std::string malformed : {R"({"shared": "A"})", R"({"shared": [["A", 2]]})", "{"}) {
        ASSERT_TRUE(Files::Replace(folders.art / "pages.json", malformed));
        try {
            Bake(folders);
            ADD_FAILURE() << malformed << " was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("pages.json"), std::string::npos) << error.what();
        }
    }
}

TEST_F(BakeTest, AtlasPicturesGetCutsAndACacheWithoutThemFitsThemAgainFromItsPixels) {
    const std::string disc = "<circle cx='50' cy='50' r='45' fill='#fff'/>";
    Draw("A/disc", "viewBox='0 0 100 100'", disc);
    Draw("A/tile", "viewBox='0 0 100 100' data-tile='true'", disc);
    Draw("A/red", SQUARE, RED);
    ASSERT_TRUE(Bake(folders).empty());
    const std::string index = *Files::Read(folders.output / "index.json");
    EXPECT_TRUE(Find("A/disc").second.Find("cuts"));
    EXPECT_FALSE(Find("A/tile").second.Find("cuts")) << "a page of its own has more mip levels than cuts allow for";
    EXPECT_FALSE(Find("A/red").second.Find("cuts")) << "nothing of an opaque picture can be left out";

    // As a cache from before cuts, or from an older way of fitting them, would be.
    std::vector<fs::path> pixelFiles;
    bool first = true;
    for (const fs::path& file : fs::directory_iterator(folders.cache)) {
        if (file.extension() == ".pixels") pixelFiles.push_back(file);
        if (file.extension() != ".cuts") continue;
        if (first) {
            remove(file);
        } else {
            ASSERT_TRUE(Files::Replace(file, "cuts 0 1 1 0 0"));
        }
        first = false;
    }
    // The index must come out the same, cuts included, while the pixel file keeps its time: the
    // cuts were fitted again from cached pixels. at(0) throws if the cache holds no pixel file, so
    // the check cannot pass on nothing.
    const auto drawn = last_write_time(pixelFiles.at(0));
    ASSERT_TRUE(Bake(folders).empty());
    EXPECT_EQ(*Files::Read(folders.output / "index.json"), index);
    EXPECT_EQ(last_write_time(pixelFiles.at(0)), drawn) << "the picture was drawn again";
}

/// A picture of `width` x `height` whose pixels `paint` gives an opacity.
Bitmap Painted(int width, int height, const std::function<int(int, int)>& paint) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto alpha = std::uint8_t(paint(x, y));
            // White multiplied by its opacity, as baked pixels are. A paint function that gives
            // true yields an alpha of 1, the faintest that still counts as visible.
            bitmap.At(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return bitmap;
}

PixelRect Visible(const Bitmap& bitmap) {
    int left = bitmap.width, bottom = bitmap.height, right = 0, top = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            left = std::min(left, x), bottom = std::min(bottom, y);
            right = std::max(right, x + 1), top = std::max(top, y + 1);
        }
    }
    // Right and top lie one past the last visible pixel, so any visible pixel makes right at least
    // 1, and 0 can only mean an empty picture.
    return right == 0 ? PixelRect{} : PixelRect{left, bottom, right - left, top - bottom};
}

TEST(CutTest, CutsLeaveOutNothingThatFilteringReadsAndSpareTheCornersOfWhatIsNotSquare) {
    const auto disc = [](int x, int y) { return std::hypot(x - 119.5, y - 100.5) < 90 ? 255 : 0; };
    // Below row 80 the roof fills the whole width; above it the sides close in by a pixel a row up
    // to a tip at (120, 199). Only the two upper corners can be spared.
    const auto roof = [](int x, int y) { return std::abs(x - 120) < 200 - y ? 200 : 0; };
    const auto faint = [](int x, int y) { return std::abs(x - y) < 1 ? 1 : 0; };
    const struct {
        const char* what;
        Bitmap picture;
        float leastSpared;
    } cases[] = {
        {"a disc", Painted(240, 201, disc), 0.08f},
        {"a roof", Painted(241, 201, roof), 0.15f},
        {"a faint hairline across", Painted(90, 90, faint), 0.4f},
        {"a pixel at the left edge, which the page repeats into its margin",
         Painted(64, 64, [](int x, int y) { return x == 0 && y == 30 ? 255 : 0; }), 0},
        {"a pixel in the middle of a cell", Painted(64, 64, [](int x, int y) { return x == 27 && y == 36; }), 0},
        {"pixels on either edge of cells",
         Painted(64, 64, [](int x, int y) { return (x == 24 && y == 31) || (x == 39 && y == 40) ? 9 : 0; }), 0},
        {"a square", Painted(40, 40, [](int, int) { return 255; }), 0},
        {"nothing", Painted(40, 40, [](int, int) { return 0; }), 0},
    };
    for (const auto& [what, picture, leastSpared] : cases) {
        const PixelRect visible = Visible(picture);
        const std::vector<Cut> cuts = FitCuts(picture, visible);
        EXPECT_LE(cuts.size(), std::size_t(MOST_CUTS)) << what;
        const std::vector<PixelCut> asChecked(cuts.begin(), cuts.end());
        const auto drawn = DrawnArea(picture, visible);
        EXPECT_EQ(FirstPlaceCutOff(picture, asChecked, drawn), std::nullopt) << what;

        int kept = 0, all = 0;
        // Samples pixel centres, hence the 0.5. A pixel counts as kept if it satisfies every cut,
        // so without cuts all are kept.
        for (float y = drawn[1] + 0.5f; y < drawn[3]; ++y) {
            for (float x = drawn[0] + 0.5f; x < drawn[2]; ++x, ++all) {
                kept += std::ranges::all_of(cuts, [&](const Cut& c) { return c[0] * x + c[1] * y <= c[2]; });
            }
        }
        // A positive share is a lower bound on what the cuts must save. Of the rest, only the
        // square and the empty picture must get no cuts; for the lone pixels any cuts will do that
        // passed the check above.
        if (leastSpared > 0) {
            EXPECT_GE(1 - float(kept) / float(all), leastSpared) << what;
        } else if (visible.width == 0 || std::string_view(what) == "a square") {
            EXPECT_TRUE(cuts.empty()) << what;
        }
    }
}

/// Pictures of 1000 x 1000 pixels, which take 1008 x 1008 on a page with their margin, half in each of two groups.
std::vector<Picture> LargePictures(int count) {
    std::vector<Picture> pictures(count);
    for (int i = 0; i < count; ++i)
        pictures[i] = {.name = (i % 2 ? "A/" : "B/") + std::to_string(i), .width = 1000, .height = 1000};
    return pictures;
}

TEST(AtlasLayoutTest, SharingGroupsTooBigForOnePageTakeAWiderOneIfThatHoldsThem) {
    // Maps each group to the one whose page it joins, so B goes with A.
    const PageSharing sharing{{"A", "A"}, {"B", "A"}};
    const struct {
        int pictures;
        bool shared;
        std::size_t pages;
        int widest;
    } cases[] = {{8, true, 1, 2048},  {9, true, 1, 4096},   {16, true, 1, 4096},
                 {17, true, 3, 2048}, {16, false, 2, 2048}, {18, false, 4, 2048}};
    for (const auto& [count, shared, pageCount, widest] : cases) {
        const std::vector<Picture> pictures = LargePictures(count);
        const std::vector<Page> pages = LayOutPages(pictures, shared ? sharing : PageSharing{});
        std::size_t placed = 0;
        int width = 0;
        for (const Page& page : pages) {
            placed += page.placements.size();
            width = std::max(width, page.width);
        }
        EXPECT_EQ(pages.size(), pageCount) << count << " pictures, shared " << shared;
        EXPECT_LE(width, widest) << count << " pictures, shared " << shared;
        // A page may be narrower than the limit, but more than half of it proves that the wider
        // size was really chosen.
        EXPECT_GT(width, widest / 2) << count << " pictures, shared " << shared;
        EXPECT_EQ(placed, pictures.size());
    }
}

}  // namespace
}  // namespace glint::baker
