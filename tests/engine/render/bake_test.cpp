#include "tools/baker/bake.h"

#include "tools/baker/atlas.h"

#include <gtest/gtest.h>

#include "engine/host/files.h"
#include "engine/render/bitmap.h"
#include "engine/scene/data.h"

namespace glint::baker {
namespace {

namespace fs = std::filesystem;

class BakeTest : public ::testing::Test {
protected:
    void Draw(const std::string& name, const std::string& attributes, const std::string& body) {
        const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
        ASSERT_TRUE(Files::Replace(folders.art / (name + ".svg"), svg));
    }

    /// The index's entries for a picture's page and for the picture.
    std::pair<Data, Data> Find(const std::string& name) {
        const Data index = Data::Parse(*Files::Read(folders.output / "index.json"), "index");
        for (const Data& page : index.Items()) {
            for (const Data& sprite : page["sprites"].Items()) {
                if (sprite["name"].Text() == name) return {page, sprite};
            }
        }
        throw std::runtime_error(name + " was not baked");
    }

    fs::path PageOf(const std::string& name) { return folders.output / Find(name).first["file"].Text(); }

    Pixel PixelOf(const std::string& name, int x, int y) {
        const Data area = Find(name).second["area"];
        return Bitmap::Load(PageOf(name)).At(area[0].Int() + x, area[1].Int() + y);
    }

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

    EXPECT_EQ(PageOf("A/red"), PageOf("A/sub/corner"));
    EXPECT_NE(PageOf("A/red"), PageOf("B/red"));
    EXPECT_FALSE(Find("A/tile").first["atlas"].Bool());

    const Data corner = Find("A/sub/corner").second;
    EXPECT_EQ(corner["visible"][1].Int(), 14);
    EXPECT_EQ(corner["visible"][2].Int(), 8);
    EXPECT_FALSE(corner["opaque"].Bool());
    EXPECT_EQ(PixelOf("A/sub/corner", 0, 19), (Pixel{128, 128, 128, 128}));
    EXPECT_TRUE(Find("A/red").second["opaque"].Bool());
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
    Draw("A/bleeding", wide + " data-bleed='12'", band);
    ASSERT_TRUE(Bake(folders).empty());
    for (const int x : {0, 10, 19}) {
        EXPECT_EQ(PixelOf("A/bleeding", x, 5).a, 255) << x;
        EXPECT_EQ(PixelOf("A/bleeding", x, 0).a, 255) << x;
    }
    EXPECT_LT(PixelOf("A/clipped", 0, 5).a, 250) << "without bleeding, the blur fades the picture's rim";
    EXPECT_EQ(Find("A/bleeding").second["area"][2].Int(), Find("A/clipped").second["area"][2].Int());
}

TEST_F(BakeTest, RedoesOnlyWhatChanged) {
    Draw("A/one", SQUARE, RED);
    Draw("B/two", SQUARE + " data-scale='1'", RED);
    Bake(folders);
    const fs::path stale = PageOf("A/one");
    const auto written = last_write_time(PageOf("B/two"));

    Draw("A/one", SQUARE, "<rect width='10' height='10' fill='#00f'/>");
    Bake(folders);
    EXPECT_EQ(PixelOf("A/one", 5, 5), (Pixel{0, 0, 255, 255}));
    EXPECT_FALSE(exists(stale));
    EXPECT_EQ(last_write_time(PageOf("B/two")), written);
}

TEST_F(BakeTest, NamesEachBadPictureAndBakesTheRest) {
    Draw("A/broken", SQUARE, "<rect");
    Draw("A/good", SQUARE, RED);
    Draw("A/sizeless", "", RED);
    const auto errors = Bake(folders);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("broken.svg"), std::string::npos);
    EXPECT_NE(errors[1].find("viewBox"), std::string::npos);
    EXPECT_TRUE(exists(PageOf("A/good")));
}

TEST_F(BakeTest, GroupsNamedTogetherShareTheirPage) {
    for (const std::string name : {"A/red", "A/sub/red", "A/apart/red", "A/apart/inner/red", "B/red", "C/red"}) {
        Draw(name, SQUARE, RED);
    }
    ASSERT_TRUE(Files::Replace(folders.art / "pages.json", R"({"shared": [["A", "B"], ["A/apart"]]})"));
    ASSERT_TRUE(Bake(folders).empty());
    EXPECT_EQ(PageOf("A/red"), PageOf("B/red"));
    EXPECT_EQ(PageOf("A/red"), PageOf("A/sub/red"));
    EXPECT_NE(PageOf("A/red"), PageOf("C/red"));
    EXPECT_NE(PageOf("A/red"), PageOf("A/apart/red"));
    EXPECT_EQ(PageOf("A/apart/red"), PageOf("A/apart/inner/red"));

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

/// Pictures of 1000 x 1000 pixels, which take 1008 x 1008 on a page with their margin, half in each of two groups.
std::vector<Picture> LargePictures(int count) {
    std::vector<Picture> pictures(count);
    for (int i = 0; i < count; ++i)
        pictures[i] = {.name = (i % 2 ? "A/" : "B/") + std::to_string(i), .width = 1000, .height = 1000};
    return pictures;
}

TEST(AtlasLayoutTest, SharingGroupsTooBigForOnePageTakeAWiderOneIfThatHoldsThem) {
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
        EXPECT_GT(width, widest / 2) << count << " pictures, shared " << shared;
        EXPECT_EQ(placed, pictures.size());
    }
}

}  // namespace
}  // namespace glint::baker
