/*
 * Feeds made-up keys, presses and SDL events into the engine, plays frames, and checks what Input,
 * the gestures and the press listeners make of them. Feeding only queues: a frame has to run
 * before anything can be seen, and several when presses and releases pile up. Onlooker writes down
 * what it hears as text, so a single comparison checks both what happened and in which order.
 * Positions are picture pixels counted from the bottom left, whereas SDL counts a mouse's points
 * from the top left.
 */
#include <SDL2/SDL_events.h>

#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/input/device_events.h"
#include "engine/input/gestures.h"
#include "engine/physics/picking.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

// Gestures reach each Onlooker, wherever its object is, through the connections made in OnCreate.
// Presses come through PressListener, and just to the object that picking finds. That is why the
// two are kept in separate texts.
class Onlooker final : public Component, public PressListener {
public:
    std::string gestures, presses;
    Vec2 dragged;

    void OnCreate() override {
        Gestures::Get().anyGesture.Connect(this, &Onlooker::OnGesture);
        Gestures::Get().fingerDown.Connect(this, [this](const FingerEvent&) { gestures += "down "; });
        Gestures::Get().fingerUp.Connect(this, [this](const FingerEvent&) { gestures += "up "; });
    }
    void OnGesture(const Gesture& gesture) {
        // Added up before the return below, since the steps in progress carry part of the travel.
        if (gesture.kind == GestureKind::Drag) dragged += gesture.delta;
        // How many of these arrive depends on the number of frames, so they are kept out of the
        // text.
        if (gesture.state == GestureState::InProgress) return;
        // A gesture that lasts is written twice, as "Drag( " when it starts and "Drag " when it
        // ends. A Tap comes once and reads "Tap ".
        gestures += std::string(EnumName(gesture.kind)) + (gesture.state == GestureState::Started ? "( " : " ");
    }
    void OnPress() override { presses += "press "; }
    void OnReleaseOver() override { presses += "over "; }
};
GLINT_COMPONENT(Onlooker);

class InputTest : public EngineTest {
protected:
    // With a hold of 0 no frame passes between press and release, so the whole stroke waits in the
    // queue together. The move goes half way and the release the rest: from (500, 300) to (200,
    // 320) by way of (350, 310). The three frames at the end leave room for the edges that must
    // not share one.
    void Stroke(Vec2 from, float holdSeconds, Vec2 to) {
        InputFeed::Press(from);
        if (holdSeconds > 0) RunFor(holdSeconds);
        InputFeed::Move((from + to) / 2.f);
        InputFeed::Release(to);
        RunFrames(3);
    }
};

TEST_F(InputTest, NoEdgeIsLostWithinOneFrame) {
    for (int i = 0; i < 2; ++i) {
        InputFeed::PressKey(Key::Escape);
        InputFeed::ReleaseKey(Key::Escape);
        InputFeed::Press({5, 5});
        InputFeed::Release({5, 5});
    }
    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        if (Input::KeyPressed(Key::Escape)) seen += 'K';
        // A frame with both edges would show as 'v' alone, and the missing '^' would fail the
        // comparison.
        seen += Input::PointerPressed() ? 'v' : Input::PointerReleased() ? '^' : '.';
    }
    // By frames this is Kv, K^, v, ^ and two with nothing. The four edges of the pointer take a
    // frame each, and the two presses of the key are seen in two separate frames.
    EXPECT_EQ(seen, "KvK^v^..");
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
}

TEST_F(InputTest, MouseEventsArriveInPicturePixelsAndFingerEchoesDoNot) {
    const PicturePlacement dense{.windowPoints = {800, 400}, .windowPixels = {1600, 800}, .origin = {100, 0}};
    SDL_Event event{};
    // SDL also makes mouse events out of touches, marked with this id. The finger reports itself,
    // so taking in the echo would count one touch twice.
    event.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT, .x = 1, .y = 1};
    FeedDeviceEvent(event, dense);
    // Each point is two pixels wide and the picture begins 100 pixels from the left, so x is 200 *
    // 2 + 1 - 100 = 301. Counted from the bottom, y is 800 - (100 * 2 + 1) = 599.
    event.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 100};
    FeedDeviceEvent(event, dense);
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // The middle of the point (200, 100) from the top left, which covers four pixels.
    EXPECT_NEAR(Input::PointerPosition().x, 301, 1e-3f);
    EXPECT_NEAR(Input::PointerPosition().y, 599, 1e-3f);
}

TEST_F(InputTest, WhatBeginsOnABarTouchesNothingAndTheEdgesOfThePictureAreItsOwn) {
    const glm::ivec2 windows[] = {{2560, 1080}, {3440, 1440}, {1280, 1024}, {720, 1280}, {1920, 1080}, {1024, 768}};
    for (const glm::ivec2& window : windows) {
        const PixelRect picture = Letterbox(window.x, window.y);
        // Points and pixels are the same size here, so just the bars shift the positions.
        const PicturePlacement placement{Vec2(window), Vec2(window), Vec2(picture.x, picture.y)};
        Screen::Resize(picture.width, picture.height);
        const Ref<Onlooker> onlooker = SceneObject::Create("Onlooker")->Add<Onlooker>();
        // Presses at whole points from the window's top left, by mouse and by finger. None: nothing was touched.
        const auto press = [&](glm::ivec2 point, bool finger) -> std::optional<Vec2> {
            onlooker->gestures.clear();
            SDL_Event event{};
            // SDL gives a finger's place as a fraction of the window. The half puts it in the
            // middle of the point, where a mouse event at that point is taken to be, so both
            // devices must give the same result.
            const Vec2 fraction = (Vec2(point) + 0.5f) / Vec2(window);
            if (finger) {
                event.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 1, .x = fraction.x, .y = fraction.y};
            } else {
                event.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = point.x, .y = point.y};
            }
            FeedDeviceEvent(event, placement);
            RunFrames();
            // Read while the finger or button is still down, as the touch is gone after the
            // release.
            const std::optional<Vec2> touched =
                Input::Touches().empty() ? std::nullopt : std::optional(Input::Touches()[0].position);
            // SDL_Event is a union whose members all begin with the type, so changing the type
            // turns the same event into its release.
            event.type = finger ? SDL_FINGERUP : SDL_MOUSEBUTTONUP;
            FeedDeviceEvent(event, placement);
            RunFrames(2);
            // After a press on a bar the release must go unheard too.
            EXPECT_EQ(onlooker->gestures, touched ? "down Tap up " : "") << point.x << ", " << point.y;
            return touched;
        };
        const int left = picture.x, right = picture.x + picture.width - 1;
        // The picture's y counts from the bottom of the window and the mouse's from the top. For a
        // window 100 high with a picture 80 high at y 10, top is 10 and bottom 89, both still
        // inside the picture.
        const int top = window.y - picture.y - picture.height, bottom = window.y - picture.y - 1;
        const std::string what = fmt::format("{}x{}", window.x, window.y);
        const auto expectAt = [&](std::optional<Vec2> touched, Vec2 expected) {
            ASSERT_TRUE(touched) << what << ": " << expected.x << ", " << expected.y << " was not touched";
            EXPECT_NEAR(touched->x, expected.x, 1e-3f) << what;
            EXPECT_NEAR(touched->y, expected.y, 1e-3f) << what;
        };
        for (const bool finger : {false, true}) {
            // The middles of the pixels in the picture's corners, and of one in the middle of its top row.
            expectAt(press({left, top}, finger), {0.5f, picture.height - 0.5f});
            expectAt(press({right, bottom}, finger), {picture.width - 0.5f, 0.5f});
            expectAt(press({(left + right) / 2, top}, finger),
                     {float((left + right) / 2 - left) + 0.5f, picture.height - 0.5f});
            // The points right beside the picture must already count as bar. Without bars at the
            // sides these checks do not apply.
            if (left > 0) {
                EXPECT_EQ(press({left - 1, window.y / 2}, finger), std::nullopt) << what;
                EXPECT_EQ(press({right + 1, window.y / 2}, finger), std::nullopt) << what;
                EXPECT_EQ(press({0, 0}, finger), std::nullopt) << what;
            }
            if (top > 0) {
                EXPECT_EQ(press({window.x / 2, top - 1}, finger), std::nullopt) << what;
                EXPECT_EQ(press({window.x / 2, bottom + 1}, finger), std::nullopt) << what;
                EXPECT_EQ(press({window.x - 1, window.y - 1}, finger), std::nullopt) << what;
            }
        }
        // Otherwise it would go on listening during the next window's presses.
        Destroy(onlooker->Object());
    }
}

TEST_F(InputTest, StrokesBecomeGestures) {
    // A travel of (2, 2) stays below the drag threshold, so the time held decides between Tap and
    // LongPress. A long press does not keep a later move from becoming a drag. The quick stroke of
    // 300 pixels ends as a Swipe besides its Drag.
    const struct {
        float hold;
        Vec2 travel;
        const char* heard;
    } cases[] = {
        {0, {2, 2}, "down Tap up "},
        {1, {2, 2}, "down LongPress up "},
        {1, {40, 0}, "down LongPress Drag( Drag up "},
        {0, {-300, 20}, "down Drag( Drag Swipe up "},
    };
    for (const auto& [hold, travel, heard] : cases) {
        const Ref<Onlooker> onlooker = SceneObject::Create("Onlooker")->Add<Onlooker>();
        Stroke({500, 300}, hold, Vec2(500, 300) + travel);
        EXPECT_EQ(onlooker->gestures, heard);
        // A drag accounts for the whole travel, including the part covered before the threshold
        // was passed.
        EXPECT_EQ(onlooker->dragged, glm::length(travel) > Gestures::DragThreshold() ? travel : Vec2(0));
    }
}

TEST_F(InputTest, NeitherAPinchNorALostFocusEndsInATap) {
    const Ref<Onlooker> onlooker = SceneObject::Create("Onlooker")->Add<Onlooker>();
    InputFeed::Press({100, 100}, 1);
    RunFrames();
    InputFeed::Press({200, 100}, 2);
    InputFeed::Move({300, 100}, 2);
    RunFrames(2);
    InputFeed::Release({300, 100}, 2);
    RunFrames();
    InputFeed::Release({100, 100}, 1);
    RunFrames();
    InputFeed::Press({5, 5});
    // Ends the press at the place where it began, which would be a Tap had the finger been lifted.
    InputFeed::CancelAll();
    RunFrames(3);
    // Finger 1 never moved, and still its release after the pinch brings no Tap.
    EXPECT_EQ(onlooker->gestures, "down down Pinch( Pinch up up down up ");
}

TEST_F(InputTest, RaysFindEveryVolumeAndPressesTheNearestListener) {
    const auto camera =
        Build(R"({"name": "Camera", "components": {"Camera": {"orthographic": false}}})")->Get<Camera>();
    const auto far = Build(R"({"name": "Far", "position": [0, 0, 20], "scale": 4,
                               "components": {"PickSphere": {}, "Onlooker": {}}})");
    const auto near = Build(R"({"name": "Near", "position": [0, 0, 10], "rotation": [0, 90, 0],
                                "components": {"PickBox": {"size": [4, 1, 1]}, "Onlooker": {}}})");
    const auto flat = Build(R"({"name": "Flat", "position": [3, 0, 9],
                                "components": {"CircleCollider": {}, "Onlooker": {}}})");
    Build(R"({"name": "Mute", "position": [0, 0, 5], "components": {"BoxCollider": {}}})");
    Build(R"({"name": "Shrunk", "position": [0, 0, 3], "scale": 0, "components": {"PickBox": {}, "Onlooker": {}}})");

    // The ray goes along z and meets Mute at 5, Near at 8 and Far at 18. Near's long side is
    // turned into the ray, so its front lies at 10 - 2. Far's radius of 2 puts its front at 20 -
    // 2. Flat stands aside at x 3, and Shrunk, at scale 0, has nothing to hit.
    const std::vector<PickHit> hits = Picking::RaycastAll({{0, 0, 0}, {0, 0, 1}});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 5, 1e-4);
    EXPECT_NEAR(hits[1].distance, 8, 1e-4);
    EXPECT_NEAR(hits[2].distance, 18, 1e-4);

    const Vec2 onNear(camera->WorldToScreen(near->Position())), onFlat(camera->WorldToScreen(flat->Position()));
    // Mute stands in front of Near but has no listener, so the press goes through it to Near. Far,
    // behind Near, hears nothing.
    Stroke(onNear, 0, onNear);
    // Pressed on Flat and let go over Near: Flat gets no "over", and Near hears nothing since the
    // press was not its own.
    Stroke(onFlat, 0, onNear);
    EXPECT_EQ(near->Get<Onlooker>()->presses, "press over ");
    EXPECT_EQ(flat->Get<Onlooker>()->presses, "press ");
    EXPECT_EQ(far->Get<Onlooker>()->presses, "");
}

}  // namespace
}  // namespace glint
