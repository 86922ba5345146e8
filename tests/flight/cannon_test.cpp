/*
 * Drives the cannon that the base fixture builds, through fed pointer input, direct calls and
 * broadcasts, and checks its angle, shots and queue. Pointer tests share one stored position: a
 * press sets it, and each drag goes on from where the last one ended. Broadcast counts run on
 * through a test, so later checks compare totals.
 */
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/render/text/world_text.h"
#include "flight/cannon/zooming_glass.h"
#include "flight/input/quorvel_input_manager.h"
#include "tests/flight/flight_test.h"

namespace glint {
namespace {

class CannonTest : public FlightTest {
protected:
    // The base class has built the cannon by now. With control off a tap gives neither Shoot nor
    // Tap, as the gate test shows at its end.
    CannonTest() { Messenger::Broadcast(events::EnableControl, true); }

    /// Moves a pressed mouse sideways, in whole pixels, and returns the barrel's turn.
    float Drag(float pixels, float seconds) {
        const float before = cannon->Angle(), start = _pointer.x;
        const int frames = RoundToInt(seconds * 60);
        for (int frame = 1; frame <= frames; ++frame) {
            // Rounding keeps a slow drag in whole pixels: 20 pixels over 60 frames move the
            // pointer about every third frame.
            _pointer.x = std::round(start + pixels * frame / frames);
            InputFeed::Move(_pointer);
            RunFrames();
        }
        RunFrames(6);
        return cannon->Angle() - before;
    }
    void Press(float x = 640) {
        InputFeed::Press(_pointer = {x, 360});
        RunFrames();
    }
    void Release() {
        InputFeed::Release(_pointer);
        RunFrames();
    }
    void Tap() {
        Press();
        Release();
    }

private:
    Vec2 _pointer;
};

TEST_F(CannonTest, HalfTheWindowSwingsTheBarrelAndASlowDragPicksOutAPeg) {
    Load(1);
    cannon->SetRotation(-5);
    Press(320);
    const float swing = Drag(560, 0.7f) * 640 / 560;
    EXPECT_NEAR(swing, 190, 20);
    // From -5 the first drag reaches about 161 degrees. At that rate 300 pixels more would pass
    // 185, so the barrel has to stop there.
    Drag(300, 0.3f);
    EXPECT_NEAR(cannon->Angle(), 185, 1e-3f);

    // A peg at the foot of the board is about 3 degrees wide.
    const float nudge = -Drag(-20, 1);
    EXPECT_GT(nudge, 0.5f);
    // At the rate of the fast drag, 20 pixels would turn it about 6 degrees.
    EXPECT_LT(nudge, 3);
    RecordProperty("degrees", fmt::format("swing {}, nudge {}", swing, nudge));
}

TEST_F(CannonTest, ADragInStoppedTimeLeavesTheAngleSound) {
    Time::SetScale(0);
    Press();
    Drag(100, 0.2f);
    Time::SetScale(1);
    // Had the stopped drag left the angle NaN, this difference would be NaN too and fail the
    // comparison.
    EXPECT_GT(Drag(100, 0.2f), 10);
}

TEST_F(CannonTest, ItRefusesShotsThatComeTooSoonOrWhileLocked) {
    Load(3);
    EXPECT_TRUE(cannon->Shoot());
    RunFor(0.3f);
    EXPECT_FALSE(cannon->Shoot());
    RunFor(0.3f);
    cannon->locked = true;
    // By now 0.6 s have passed since the first shot, so the lock alone accounts for this refusal.
    EXPECT_FALSE(cannon->Shoot());
    EXPECT_EQ(CountBroadcasts("BallShot"), 1);
    EXPECT_EQ(cannon->pool->remainingBallsText->text, "2");
}

TEST_F(CannonTest, SuperAimLastsOneShot) {
    Load(2);
    Messenger::AddListener(events::BallShot, stage.Get(), [this](Ref<SceneObject> shot) { ball = shot->Get<Ball>(); });
    Messenger::Broadcast(events::PowerUpSelected, PowerUpType::SUPER_AIM);
    for (const int bounces : {3, 1}) {
        ASSERT_TRUE(cannon->Shoot());
        RunFor(0.25f);
        EXPECT_EQ(ball->simulatedBounces, bounces);
        RunFor(0.3f);
    }
}

TEST_F(CannonTest, TheQueueStaysInItsChuteAndClosesUpAtEveryQuality) {
    for (const QualityLevel quality : {QualityLevel::LOW, QualityLevel::HIGH}) {
        AppConfig::Instance()->Quality = quality;
        Load(20);
        ASSERT_TRUE(cannon->Shoot());
        RunFor(2);
        for (int slot = 0; const Ref<SceneObject>& waiting : cannon->pool->GetBalls()) {
            // Slot 2 belongs at 0.768. A queue that had not closed up after the shot would be a
            // whole 0.384 off, well over the limit.
            EXPECT_LT(glm::distance(waiting->LocalPosition(), Vec3(0.384f * slot++, 0, 0)), 0.15f) << slot;
        }
        cannon->pool->RemoveBalls(99);
    }
}

TEST_F(CannonTest, TheSweepFiresEveryBallAndAnnouncesNone) {
    for (const auto& [balls, angle] : {std::pair{1, -5.f}, {3, 100.f}, {8, 60.f}, {14, 185.f}}) {
        Load(balls);
        const int died = CountBroadcasts("BallDied");
        cannon->SetRotation(angle);
        cannon->ShootAll();
        EXPECT_FALSE(cannon->Shoot());
        EXPECT_TRUE(RunUntil([&, count = balls] { return CountBroadcasts("BallDied") == died + count; }, 20)) << balls;
        EXPECT_TRUE(RunUntil([&] { return !cannon->shootingAllLoad; }, 3));
    }
    EXPECT_EQ(CountBroadcasts("BallShot"), 0);
}

TEST_F(CannonTest, GesturesPassOnlyThroughTheGate) {
    const auto expectAfterTap = [this](int shoots, int taps) {
        Tap();
        EXPECT_EQ(std::pair(CountBroadcasts("Shoot"), CountBroadcasts("Tap")), std::pair(shoots, taps));
    };
    expectAfterTap(1, 1);
    Messenger::Broadcast(events::FilterMessages, {"Tap"}, true);
    // Shoot stays at 1, as only the named Tap gets through.
    expectAfterTap(1, 2);
    Messenger::Broadcast(events::FilterMessages, {"Shoot"}, false);
    expectAfterTap(2, 3);
    Messenger::Broadcast(events::FilterMessages, {}, false);
    Messenger::Broadcast(events::CannonLoseFocus, true);
    RunFor(0.2f);
    expectAfterTap(2, 4);
    Messenger::Broadcast(events::EnableControl, false);
    expectAfterTap(2, 4);
}

TEST_F(CannonTest, TheMagnifierSlowsTheAimUntilItIsGone) {
    Lay(R"({"bricks": "stone", "line": [[-4, 8], [4, 8]]})");
    Load(1);
    Press();
    Drag(30, 0.5f);
    // The drag before it goes unmeasured, here and under the glass, so that both measured drags
    // start with the barrel already being turned.
    const float plain = Drag(30, 0.5f);
    Release();

    Press();
    RunFor(1);
    ASSERT_TRUE(ZoomingGlass::visible());
    Drag(30, 0.5f);
    EXPECT_NEAR(Drag(30, 0.5f), plain / 4, plain / 20);
    // The pointer is still pressed, so the glass has to go with the cannon and not wait for a
    // release.
    DestroyNow(cannon->Object());
    EXPECT_FALSE(ZoomingGlass::visible());
}

TEST_F(CannonTest, TheInputManagerPassesOnlyTapsOnTheScene) {
    const Ref<QuorvelInputManager> input = QuorvelInputManager::Instance();
    int taps = 0;
    input->Tap.Connect(stage.Get(), [&](const InputEventArgs&) { ++taps; });
    Tap();
    EXPECT_EQ(taps, 0);

    const Ref<SceneObject> target =
        Build(R"({"name": "Target", "position": [0, 10], "components": {"PickSphere": {}}})");
    Tap();
    EXPECT_EQ(taps, 1);
    input->UIOnClick({});
    Tap();
    // Sets the next tap apart from the UI click, so that it tests the target's layer alone.
    RunFor(0.4f);
    target->SetLayer(Layers::Named("UI"));
    Tap();
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace glint
