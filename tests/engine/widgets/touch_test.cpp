/*
 * Feeds a simulated pointer into the interface and checks what buttons, lists and sliders make of
 * it. Presses, moves and releases go in through InputFeed, and Drag and Lift run a frame after
 * each step so that the interface can act on it. Buttons wired up by CountClicks share one
 * counter, which Tap compares before and after. For a vertical list, the normalized position is 1
 * at the top and 0 at the bottom.
 */
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_dispatcher.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "tests/engine/widgets/widget_test.h"

namespace glint {
namespace {

constexpr Vec2 CENTRE{512, 384};

class WidgetTouchTest : public WidgetTest {
protected:
    // Connects to the button that is there now, so it has to be called again once the interface
    // has been rebuilt.
    void CountClicks(std::string_view path) {
        At<Button>(path)->clicked.Connect(At(path).Get(), [this] { ++clicks; });
    }

    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        InputFeed::Press(from);
        RunFrames();
        // The cast keeps the division fractional; with integers the finger would stand still until
        // the last step. With frames at 0 the finger is pressed and not moved.
        for (int i = 1; i <= frames; ++i) {
            InputFeed::Move(Lerp(from, to, static_cast<float>(i) / frames));
            RunFrames();
        }
    }

    void Lift() {
        InputFeed::Release(Input::PointerPosition());
        RunFrames();
    }

    /// Whether a tap clicked a counted button.
    bool Tap(Vec2 pixel = CENTRE) {
        const int before = clicks;
        Drag(pixel, pixel, 1);
        Lift();
        return clicks > before;
    }

    // The view shows 400 of 2400 pixels, which leaves 2000 to scroll: a drag of 220 moves the
    // position by 0.11. One button fills all the rows, so a drag that wrongly ended in a click
    // would be counted.
    Ref<ScrollView> ShowList() {
        Show(R"({"name": "List", "components": {"Widget": {"size": 400}, "ScrollView": {}}, "children": [
            {"name": "Rows", "components": {"Widget": {"anchor": "TopEdge", "size": [0, 2400]}, "Button": {}}}]})");
        CountClicks("List/Rows");
        return At<ScrollView>("List");
    }

    int clicks = 0;
};

TEST_F(WidgetTouchTest, ATapClicksExactlyTheButtonsReportedAsTappable) {
    const std::tuple<const char*, bool, std::function<void()>> cases[] = {
        {"as built", true, [] {}},
        {"flat in z", true,
         [&] {
             // A zero z scale makes the matrix impossible to invert, yet the button still has its
             // full area on the screen.
             canvas->Find("Group")->SetLocalScale({1, 1, 0});
         }},
        {"flat in y", false,
         [&] {
             canvas->Find("Group")->SetLocalScale({1, 0, 1});
         }},
        {"not interactable", false, [&] { At<CanvasGroup>("Group")->interactable = false; }},
        {"passed through", false, [&] { At<CanvasGroup>("Group")->blocksTouches = false; }},
        {"covered", false, [&] { At<Image>("Cover")->blocksTouches = true; }},
        {"sorted above the cover", true,
         [&] {
             At<Image>("Cover")->blocksTouches = true;
             canvas->Find("Group")->Add<Canvas>()->sortingOrder = 1;
         }},
        {"canvas off", false, [&] { canvas->Get<Canvas>()->SetEnabled(false); }},
        {"no dispatcher", false, [&] { DestroyNow(InputDispatcher::Current()); }}};
    for (const auto& [name, reachable, arrange] : cases) {
        // A fresh interface for each case, because arrange changes or destroys parts of it. The
        // lambdas look the widgets up when they run, so they reach the new ones.
        DestroyNow(canvas);
        Show(R"({"name": "Group", "components": {"CanvasGroup": {}}, "children": [
                    {"name": "Ok", "components": {"Widget": {"size": 100}, "Button": {}},
                     "children": [{"name": "Icon", "components": {"Image": {}}}]}]},
                {"name": "Cover", "components": {"Image": {"blocksTouches": false}}})");
        CountClicks("Group/Ok");
        arrange();
        EXPECT_EQ(TappableButtons().size(), reachable ? 1u : 0u) << name;
        EXPECT_EQ(Tap(), reachable) << name;
    }
}

TEST_F(WidgetTouchTest, APressSinksAndSelectsAndSlidingOffCancelsTheClick) {
    Show(R"({"name": "Ok", "components": {"Widget": {"size": 100}, "Button": {}}})");
    CountClicks("Ok");
    const Ref<InputDispatcher> dispatcher = InputDispatcher::Current();
    // The button spans 462 to 562, so a finger at 542 is still on it and the click counts; at 900
    // it has left, and clicks stays at 1.
    Drag(CENTRE, CENTRE + Vec2(30, 0));
    EXPECT_LT(At<Button>("Ok")->PressScale(), 0.95f);
    Lift();
    EXPECT_TRUE(dispatcher->IsOverInterface(InputFeed::MOUSE_TOUCH));
    Drag(CENTRE, {900, 384});
    Lift();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(dispatcher->Selected());
    // No move at all: a press on an empty spot is enough to clear the selection.
    Drag({5, 5}, {5, 5}, 0);
    EXPECT_FALSE(dispatcher->Selected() || dispatcher->IsOverInterface(InputFeed::MOUSE_TOUCH));
}

TEST_F(WidgetTouchTest, AClickMayDestroyTheWholeInterface) {
    Show(R"({"name": "Ok", "components": {"Button": {}}})");
    // The button goes away while its own signal is still calling out, so what runs after the
    // handler must cope with its absence. The counter lives in the test and outlasts the
    // interface.
    At<Button>("Ok")->clicked.Connect(At("Ok").Get(), [&] { ++clicks, DestroyNow(canvas); });
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, AListClipsTouchesAndCoastsAfterADragThatClicksNothing) {
    const Ref<ScrollView> list = ShowList();
    EXPECT_TRUE(Tap());
    // Below the view, which ends at y 184, though the rows reach further down.
    EXPECT_FALSE(Tap({512, 100}));
    EXPECT_FLOAT_EQ(list->NormalizedPosition(), 1);

    Drag({512, 200}, {512, 420}, 11);
    EXPECT_NEAR(list->NormalizedPosition(), 0.89f, 1e-3f);
    Lift();
    RunFor(4);
    EXPECT_LT(list->NormalizedPosition(), 0.85f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, AListFollowsAFlickAsFarAsASlowDragAndThrowsItOn) {
    // The finger crosses the threshold and reaches its end within one frame, or goes halfway in the first.
    for (const int frames : {1, 2}) {
        const Ref<ScrollView> list = ShowList();
        Drag({512, 200}, {512, 420}, frames);
        // The same 0.89 as after eleven frames: no distance may be lost to the threshold for
        // starting a drag.
        EXPECT_NEAR(list->NormalizedPosition(), 0.89f, 1e-3f) << frames;
        Lift();
        RunFor(4);
        EXPECT_LT(list->NormalizedPosition(), 0.85f) << frames;
        EXPECT_EQ(clicks, 0) << frames;
    }
}

TEST_F(WidgetTouchTest, AListWhoseDragIsCanceledMidFlickStopsThereAndClicksNothing) {
    // As something comes up over the list and takes the finger, and as the window loses the focus.
    const std::pair<const char*, void (*)()> cancels[] = {{"taken by the game", Input::EndTouches},
                                                          {"canceled by the device", InputFeed::CancelAll}};
    for (const auto& [name, cancel] : cancels) {
        SCOPED_TRACE(name);
        const Ref<ScrollView> list = ShowList();
        Drag({512, 200}, {512, 420}, 2);
        cancel();
        RunFrames();
        const float stopped = list->NormalizedPosition();
        // Makes sure that the drag had taken hold, or standing still afterwards would prove
        // nothing.
        EXPECT_LT(stopped, 0.95f);
        EXPECT_FALSE(list->IsDragging());
        RunFor(4);
        EXPECT_FLOAT_EQ(list->NormalizedPosition(), stopped);
        // Its release and its moves are lost.
        InputFeed::Move({512, 100});
        Lift();
        RunFor(1);
        EXPECT_FLOAT_EQ(list->NormalizedPosition(), stopped);
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(WidgetTouchTest, AListSpringsBackAndAnnouncesOnlyRealChangesLate) {
    const Ref<ScrollView> list = ShowList();
    std::vector<float> heard;
    list->valueChanged.Connect(list.Get(), [&](Vec2 value) { heard.push_back(value.y); });
    Drag({512, 550}, {512, 50});
    // 500 pixels would be 0.25 of the range, but beyond the edge the list gives way far less than
    // the finger moves.
    EXPECT_GT(list->NormalizedPosition(), 1.02f);
    EXPECT_LT(list->NormalizedPosition(), 1.1f);
    Lift();
    RunFor(2);
    EXPECT_NEAR(heard.back(), 1, 1e-5f);

    heard.clear();
    // Two changes within a frame are announced once, with the last value, and not before a frame
    // has run. Writing back the value just read is no change, so the five frames bring a single
    // announcement.
    list->SetNormalizedPosition(0.2f);
    list->SetNormalizedPosition(0.37f);
    EXPECT_TRUE(heard.empty());
    for (int frame = 0; frame < 5; ++frame) {
        list->SetNormalizedPosition(list->NormalizedPosition());
        RunFrames();
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 0.37f, 1e-5f);
}

TEST_F(WidgetTouchTest, AListShowsItsHintsWhileMoreLiesBeyondThatEdge) {
    // These are heights in pixels: 300 fits into the view of 400, so nothing lies beyond either
    // edge and both hints stay at 0.
    for (const int rows : {2400, 300}) {
        DestroyNow(canvas);
        Show(fmt::format(R"({{"name": "List", "components": {{"Widget": {{"size": 400}},
                "ScrollView": {{"lowerHint": "Below", "upperHint": "Above"}}}}, "children": [
            {{"name": "Rows", "components": {{"Widget": {{"anchor": "TopEdge", "size": [0, {}]}}}}}},
            {{"name": "Below", "components": {{"Widget": {{"anchor": "BottomEdge", "size": [0, 60]}}, "CanvasGroup": {{}}}}}},
            {{"name": "Above", "components": {{"Widget": {{"anchor": "TopEdge", "size": [0, 60]}}, "CanvasGroup": {{}}}}}}]}})",
                         rows));
        const Ref<ScrollView> list = At<ScrollView>("List");
        const auto hints = [&] {
            RunFrames(2);
            return std::pair(At<CanvasGroup>("List/Below")->alpha, At<CanvasGroup>("List/Above")->alpha);
        };
        const bool scrolls = rows > 400;
        EXPECT_EQ(hints(), std::pair(scrolls ? 1.f : 0.f, 0.f)) << rows;
        list->SetNormalizedPosition(0.5f);
        EXPECT_EQ(hints(), std::pair(scrolls ? 1.f : 0.f, scrolls ? 1.f : 0.f)) << rows;
        list->SetNormalizedPosition(0);
        EXPECT_EQ(hints(), std::pair(0.f, scrolls ? 1.f : 0.f)) << rows;
        // Within the last stretch a hint fades rather than blinks out.
        list->SetNormalizedPosition(10.f / 2000);
        if (scrolls) {
            // 10 of the 2000 hidden pixels remain below, where the lower hint is down to a
            // quarter.
            EXPECT_NEAR(hints().first, 0.25f, 0.01f);
        }
    }
}

TEST_F(WidgetTouchTest, WithoutACameraAStripScrollsSidewaysAndASliderFollowsTheFinger) {
    DestroyNow(eye);
    Show(
        R"({"name": "Strip", "components": {"Widget": {"size": 400}, "ScrollView": {"horizontal": true, "wheelStep": 100}},
             "children": [{"name": "Packs", "components": {"Widget": {"anchor": "LeftEdge", "size": [1400, 0]}}}]},
            {"name": "Bar", "components": {"Widget": {"anchor": "BottomEdge", "size": [0, 50]}, "Slider": {"interactable": true}}})");
    Drag({700, 384}, {480, 384}, 11);
    // Resting for a second before lifting takes the speed out of the drag, so it is not thrown on:
    // 220 of 1000 hidden pixels give 0.22, and a wheel step of 100 adds 0.1.
    RunFor(1);
    Lift();
    InputFeed::Scroll(-1);
    RunFor(1);
    EXPECT_NEAR(At<ScrollView>("Strip")->NormalizedPosition(), 0.32f, 1e-3f);
    // Ends far above the bar, which is 50 pixels high: the slider keeps the finger it caught and
    // goes by x alone, 768 / 1024 = 0.75.
    Drag({100, 25}, {768, 300});
    EXPECT_NEAR(At<Slider>("Bar")->Value(), 0.75f, 1e-3f);
}

TEST_F(WidgetTouchTest, OnlyLabelsThatCanBeSeenAreReported) {
    // The other labels are each hidden in a different way: by alpha, by scale, by lying off the
    // screen, by a clip.
    Show(R"({"name": "Seen", "components": {"Label": {"text": "<b>Hello</b>"}}},
            {"name": "Faded", "components": {"CanvasGroup": {"alpha": 0}, "Label": {"text": "x"}}},
            {"name": "Shrunk", "scale": 0, "components": {"Label": {"text": "x"}}},
            {"name": "Away", "components": {"Widget": {"at": [2000, 0]}, "Label": {"text": "x"}}},
            {"name": "Window", "components": {"Widget": {"size": 50}, "Clip": {}}, "children": [
                {"name": "Clipped", "components": {"Widget": {"at": [100, 0]}, "Label": {"text": "x"}}}]})");
    const std::vector<Ref<Label>> labels = VisibleLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->PlainText(), "Hello");
}

}  // namespace
}  // namespace glint
