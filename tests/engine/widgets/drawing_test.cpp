/*
 * Draws widgets into an offscreen window of 1024 by 768 and checks colours at chosen pixels. A
 * test puts widgets up with Show, Picture draws one frame and reads it back, and the expected
 * colours follow from where the widgets lie around the centre at (512, 384). For sorting groups,
 * touches are checked beside the picture, as both must agree on what is on top.
 */
#include "engine/host/window.h"
#include "engine/render/painter.h"
#include "engine/render/sorting_group.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/label.h"
#include "tests/engine/widgets/widget_test.h"

namespace glint {
namespace {

class WidgetDrawingTest : public WidgetTest {
protected:
    Bitmap Picture() {
        painter.DrawFrame();
        return painter.ReadPicture();
    }

    // The painter is built from the window, so the window has to be declared first: members are
    // constructed in this order and destroyed in reverse.
    Window window{{.width = 1024, .height = 768, .offscreen = true}};
    Painter painter{window};
};

TEST_F(WidgetDrawingTest, ClipsFillsFadesAndSortsNestedCanvases) {
    Show(
        R"({"name": "Raised", "components": {"Widget": {"size": 20}, "Canvas": {"sortingOrder": 1}, "Image": {"color": "#0f0"}}},
            {"name": "Window", "components": {"Widget": {"size": 200}, "Clip": {}, "CanvasGroup": {"alpha": 0.2}}, "children": [
                {"name": "Wide", "components": {"Widget": {"size": 600}, "Image": {"color": "#f00", "fill": 0.6}}}]})");
    const Bitmap picture = Picture();
    // Window spans x 412 to 612 and clips Wide, which spans 212 to 812 but is filled for 0.6 of
    // that, up to 572. So 420 shows red at 0.2 of 255, which is 51, while 405 is clipped and 580
    // unfilled. Raised covers the centre despite coming first, through its higher sortingOrder.
    EXPECT_EQ(picture.At(512, 384).r, 0);
    EXPECT_EQ(picture.At(512, 384).g, 255);
    EXPECT_NEAR(picture.At(420, 384).r, 51, 1);
    EXPECT_EQ(picture.At(405, 384).r, 0);
    EXPECT_EQ(picture.At(580, 384).r, 0);
}

// Each card brings a sparkle sorted above every card, as a dialog's particles are; a group keeps it with its own card.
TEST_F(WidgetDrawingTest, ASortingGroupIsDrawnAndTouchedAsOneInTheOrderInWhichGroupsCameToTheFront) {
    const auto card = [](const char* name, const char* paper, const char* sparkle, int at) {
        // The placeholders take the offset before the sparkle's colour, so the arguments are not
        // in the order of the parameters.
        return fmt::format(
            R"({{"name": "{}", "components": {{"Widget": {{"size": 400}}, "Canvas": {{"sortingOrder": 5}},
                  "SortingGroup": {{"sortingOrder": 5}}}}, "children": [
                {{"name": "Paper", "components": {{"Widget": {{"size": 400}}, "Image": {{"color": "{}"}}}}}},
                {{"name": "Sparkle", "components": {{"Widget": {{"at": [{}, 0], "size": 40}}, "Canvas": {{"sortingOrder": 6}},
                  "Image": {{"color": "{}", "blocksTouches": false}}}}}}]}})",
            name, paper, at, sparkle);
    };
    Show(card("Low", "#f00", "#0f0", 0) + "," + card("High", "#00f", "#ff0", 100));
    const Ref<SortingGroup> low = At<SortingGroup>("Low"), high = At<SortingGroup>("High");
    struct Step {
        Ref<SortingGroup> raise;
        const char* top;
        Pixel centre, right, corner;
    };
    const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, yellow{255, 255, 0, 255};
    // Cards span 312 to 712. With Low on top, its green sparkle shows at 512 and its red paper at
    // 612, hiding High's yellow sparkle there although that has the higher sortingOrder.
    const Step steps[] = {
        {nullptr, "High", blue, yellow, blue},  // neither raised yet: in the order in which they were made
        {low, "Low", green, red, red},
        {high, "High", blue, yellow, blue},
        {low, "Low", green, red, red},
    };
    for (const Step& step : steps) {
        if (step.raise) step.raise->BringToFront();
        const Bitmap picture = Picture();
        const std::string what = fmt::format("{} on top", step.top);
        for (const auto& [x, expected] : {std::pair(512, step.centre), {612, step.right}, {700, step.corner}}) {
            const Pixel seen = picture.At(x, 384);
            EXPECT_TRUE(seen.r == expected.r && seen.g == expected.g && seen.b == expected.b) << what << " at " << x;
        }
        const Ref<SceneObject> touched = WidgetAt({512, 384});
        ASSERT_TRUE(touched) << what;
        EXPECT_TRUE(touched->IsWithin(*canvas->Find(step.top))) << what << ": touched " << touched->Path();
    }
}

TEST_F(WidgetDrawingTest, HugeLettersKeepSharpEdgesInsideTheirOutline) {
    Show(R"({"name": "I", "components": {"Label": {"text": "I", "size": 500, "color": "#f00", "outline": 0.1,
                                                   "outlineColor": "#00f"}}})");
    const Bitmap picture = Picture();
    int face = 0, outline = 0, blended = 0;
    for (int x = 0; x < picture.width; ++x) {
        const Pixel pixel = picture.At(x, 384);
        if (pixel.r + pixel.b > 5) ++(pixel.r > 250 ? face : pixel.b > 250 ? outline : blended);
    }
    EXPECT_GT(face, 40);
    // An outline of 0.1 at size 500 is 50 pixels on either side of the stem, 100 in all. The row
    // crosses four edges, which leaves about two blended pixels for each.
    EXPECT_NEAR(outline, 100, 5);
    EXPECT_LE(blended, 8);
}

TEST_F(WidgetDrawingTest, AllTextOfTheShowcaseFits) {
    Scenes::Load("WidgetShowcase");
    RunFrames(2);
    const auto labels = Scenes::FindAll<Label>();
    // Without this, the loop would pass on an empty list.
    ASSERT_FALSE(labels.empty());
    for (const Ref<Label>& label : labels) EXPECT_TRUE(label->Layout().fits) << label->text;
    Picture();
}

}  // namespace
}  // namespace glint
