#include "engine/host/window.h"
#include "engine/render/painter.h"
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

    Window window{{.width = 1024, .height = 768, .offscreen = true}};
    Painter painter{window};
};

TEST_F(WidgetDrawingTest, ClipsFillsFadesAndSortsNestedCanvases) {
    Show(
        R"({"name": "Raised", "components": {"Widget": {"size": 20}, "Canvas": {"sortingOrder": 1}, "Image": {"color": "#0f0"}}},
            {"name": "Window", "components": {"Widget": {"size": 200}, "Clip": {}, "CanvasGroup": {"alpha": 0.2}}, "children": [
                {"name": "Wide", "components": {"Widget": {"size": 600}, "Image": {"color": "#f00", "fill": 0.6}}}]})");
    const Bitmap picture = Picture();
    EXPECT_EQ(picture.At(512, 384).r, 0);
    EXPECT_EQ(picture.At(512, 384).g, 255);
    EXPECT_NEAR(picture.At(420, 384).r, 51, 1);
    EXPECT_EQ(picture.At(405, 384).r, 0);
    EXPECT_EQ(picture.At(580, 384).r, 0);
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
    EXPECT_NEAR(outline, 100, 5);
    EXPECT_LE(blended, 8);
}

TEST_F(WidgetDrawingTest, AllTextOfTheShowcaseFits) {
    Scenes::Load("WidgetShowcase");
    RunFrames(2);
    const auto labels = Scenes::FindAll<Label>();
    ASSERT_FALSE(labels.empty());
    for (const Ref<Label>& label : labels) EXPECT_TRUE(label->Layout().fits) << label->text;
    Picture();
}

}  // namespace
}  // namespace glint
