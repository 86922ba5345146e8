/*
 * Lays out widgets described in JSON and compares their rectangles on a screen that starts at 1024
 * by 768. Box gives left, bottom, width and height in pixels with y counted upwards, so a widget
 * near the top has a large second number. Show puts the widgets up; after most later changes a
 * test runs a frame so that layout can follow, and then measures again.
 */
#include "engine/widgets/layout.h"

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "tests/engine/widgets/widget_test.h"

namespace glint {
namespace {

using Pixels = std::array<int, 4>;

TEST_F(WidgetTest, ShortFormsPlaceTheRectangle) {
    // A size of 0 stretches that axis between its anchors, less the margins, which run left, top,
    // right, bottom: LeftEdge gets a height of 768 - 2 - 4 = 762 from y 4. A named corner keeps
    // the widget inside it, whereas a numeric point places its centre: [0, 0] plus [100, 100] with
    // size 40 starts at 80.
    const std::pair<std::string, Pixels> cases[] = {
        {R"({})", {0, 0, 1024, 768}},
        {R"({"size": [200, 100], "at": [10, 20]})", {422, 354, 200, 100}},
        {R"({"size": [0, 100], "margin": 12})", {12, 334, 1000, 100}},
        {R"({"anchor": "TopRight", "size": 50, "margin": [10, 20]})", {964, 698, 50, 50}},
        {R"({"anchor": "LeftEdge", "size": [80, 0], "margin": [1, 2, 3, 4]})", {1, 4, 80, 762}},
        {R"({"anchor": [0.5, 0, 1, 0.25], "margin": 8})", {520, 8, 496, 176}},
        {R"({"anchor": [0, 0], "at": [100, 100], "size": 40})", {80, 80, 40, 40}}};
    for (const auto& [fields, expected] : cases) {
        Show(R"({"name": "A", "components": {"Widget": )" + fields + "}}");
        EXPECT_EQ(Box("A"), expected) << fields;
    }
}

TEST_F(WidgetTest, KeepsToItsAnchorWhenMovedClonedOrReparented) {
    Show(R"({"name": "A", "components": {"Widget": {"anchor": "Right", "size": 100}}},
            {"name": "B", "components": {"Widget": {"anchor": "BottomLeft", "size": 300}}})");
    const Ref<SceneObject> a = canvas->Find("A");
    a->SetLocalPosition(a->LocalPosition() + Vec3(-24, 0, 0));
    EXPECT_EQ(At("A")->AnchoredPosition(), Vec2(-24, 0));
    RunFrames();
    Instantiate(a, canvas->Find("B"))->SetName("Twin");
    Screen::Resize(1280, 768);
    RunFrames();
    // The right edge stays 24 pixels in from that of its parent: 1280 - 24 - 100 = 1156 on the
    // canvas, and 300 - 24 - 100 = 176 for the clone inside B.
    EXPECT_EQ(Box("A"), (Pixels{1156, 334, 100, 100}));
    EXPECT_EQ(Box("B/Twin"), (Pixels{176, 100, 100, 100}));

    a->SetParent(canvas->Find("B"), Keep::World);
    RunFrames();
    EXPECT_EQ(Box("B/A"), (Pixels{1156, 334, 100, 100}));
    At("B/A")->SetAnchors({0, 0}, {1, 1});
    At("B/A")->SetOffsets({10, 20}, {-30, -40});
    EXPECT_EQ(Box("B/A"), (Pixels{10, 20, 260, 240}));
}

TEST_F(WidgetTest, CanvasFollowsItsCameraUntilLeftInTheWorld) {
    Show(R"({"name": "A", "components": {"Widget": {"size": 100}}})");
    const Ref<Camera> camera = eye->Get<Camera>();
    camera->orthographic = false;
    eye->SetLocalEuler({24, 10, 0});
    RunFrames();
    EXPECT_EQ(Box("A"), (Pixels{462, 334, 100, 100}));
    EXPECT_TRUE(At("A")->ContainsScreenPoint({464, 336}));
    EXPECT_FALSE(At("A")->ContainsScreenPoint({460, 336}));

    camera->orthographic = true;
    // This frame fits the canvas to the orthographic view before World mode leaves it where it
    // stands. Halving orthographicSize then doubles what is seen: 100 pixels become 200.
    RunFrames();
    canvas->Get<Canvas>()->mode = CanvasMode::World;
    camera->orthographicSize /= 2;
    RunFrames();
    EXPECT_EQ(Box("A"), (Pixels{412, 284, 200, 200}));
}

TEST_F(WidgetTest, RowsShareSpareRoomAndSqueezeWhenShort) {
    Show(R"({"name": "Row", "components": {"Widget": {"anchor": "BottomLeft", "size": [500, 100]},
                                           "RowLayout": {"padding": 10, "spacing": 20}}, "children": [
        {"name": "Fixed", "components": {"Widget": {"size": [100, 40]}}},
        {"name": "Off", "active": false, "components": {"Widget": {"size": 50}}},
        {"name": "Free", "components": {"Widget": {"size": 10}, "LayoutElement": {"ignoreLayout": true}}},
        {"name": "Rest", "components": {"Image": {}}}]})");
    // Rest takes what is left: it starts at 10 + 100 + 20 = 130 and ends at 490. Off and Free
    // claim neither room nor spacing.
    EXPECT_EQ(Box("Row/Fixed"), (Pixels{10, 30, 100, 40}));
    EXPECT_EQ(Box("Row/Rest"), (Pixels{130, 10, 360, 80}));
    EXPECT_EQ(Box("Row/Free"), (Pixels{245, 45, 10, 10}));
    canvas->Find("Row/Rest")->Add<LayoutElement>()->preferredWidth = 820;
    RunFrames();
    // The wishes of 100 and 820 share 500 - 20 - 20 = 460 pixels, half of their sum, so both are
    // halved, to 50 and 410.
    EXPECT_EQ(Box("Row/Rest"), (Pixels{80, 10, 410, 80}));
}

TEST_F(WidgetTest, FittedColumnGrowsWithWrappedTextAndGridsInOneFrame) {
    Show(R"({"name": "List", "components": {"Widget": {"anchor": "TopLeft", "size": [220, 0]}, "ColumnLayout": {},
                                            "ContentFitter": {}}, "children": [
        {"name": "Text", "components": {"Label": {"text": "Lanterns lanterns lanterns", "size": 40}}},
        {"name": "Grid", "components": {"GridLayout": {"spacing": 20}}, "children": [
            {"name": "A", "components": {"Image": {}}}, {"name": "B", "components": {"Image": {}}},
            {"name": "C", "components": {"Image": {}}}]}]})");
    // Three wrapped lines of 48 pixels come to 144, and two grid rows of 100 with 20 between to
    // 220: 364 in all, hanging from the top.
    EXPECT_EQ(Box("List"), (Pixels{0, 768 - 364, 220, 3 * 48 + 220}));
    EXPECT_EQ(At<Label>("List/Text")->SizeUsed(), 40);
    EXPECT_EQ(Box("List/Grid/B"), (Pixels{120, 524, 100, 100}));
    EXPECT_EQ(Box("List/Grid/C"), (Pixels{0, 404, 100, 100}));
}

TEST_F(WidgetTest, AFittedRowKeepsToItsSmallestSizeAndToItsParentsRoom) {
    Show(R"({"name": "Panel", "components": {"Widget": {"anchor": "BottomLeft", "size": [600, 200]}}, "children": [
        {"name": "Ribbon", "components": {
            "Widget": {"anchor": [0.5, 1], "size": [0, 100], "margin": [70, 0]}, "RowLayout": {"padding": [50, 0]},
            "ContentFitter": {"width": true, "height": false, "minSize": [300, 0], "withinParent": true}},
         "children": [{"name": "Title", "components": {"Label": {"text": "Moor", "size": 40, "wrap": false}}}]}]})");
    const Ref<Label> title = At<Label>("Panel/Ribbon/Title");
    EXPECT_EQ(Box("Panel/Ribbon"), (Pixels{150, 150, 300, 100})) << "short: as small as it may be";
    title->text = "Moor moor moor";
    RunFrames();
    const float wish = title->PreferredWidth() + 100;
    // The text has to land between the smallest size of 300 and the room of 600 - 2 * 70 = 460, or
    // the check below would measure a limit instead of the text.
    ASSERT_GT(wish, 300);
    ASSERT_LT(wish, 460);
    EXPECT_NEAR(Box("Panel/Ribbon")[2], wish, 1) << "as wide as its text and padding";
    title->text = "Moor moor moor moor moor moor";
    RunFrames();
    EXPECT_EQ(Box("Panel/Ribbon"), (Pixels{70, 150, 460, 100})) << "long: it fills its room, and the text shrinks";
    EXPECT_LT(title->SizeUsed(), 40);
}

TEST_F(WidgetTest, AspectFitterAndSliderSizeTheirWidgets) {
    Show(R"({"name": "Bar", "components": {"Widget": {"margin": 12}, "AspectFitter": {"aspectRatio": 10},
                                           "Slider": {"maxValue": 4, "value": 1, "fill": "Fill"}},
             "children": [{"name": "Fill", "components": {"Widget": {}}}]})");
    // 1000 pixels between the margins at a ratio of 10 give a height of 100, and the value 1 of 4
    // fills a quarter, 250. SetValue(9) is held to the maximum, so the fill covers the bar.
    EXPECT_EQ(Box("Bar/Fill"), (Pixels{12, 334, 250, 100}));
    At<Slider>("Bar")->SetValue(9);
    EXPECT_EQ(Box("Bar/Fill"), Box("Bar"));
}

}  // namespace
}  // namespace glint
