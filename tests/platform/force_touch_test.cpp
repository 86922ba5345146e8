/*
 * Checks the averaging of readings and the recognition of a long press. Listen turns the signals
 * into a string of letters, so that one comparison covers which events came, how often and in what
 * order.
 */
#include "platform/device/force_touch.h"

#include "tests/support/engine_test.h"

namespace glint {
namespace {

TEST(LowPassFloatFilter, AveragesTheNewestReadings) {
    float next = 0;
    LowPassFloatFilter filter([&] { return next += 3; }, 3);
    // The source counts 3, 6, 9, 12; a window of three has dropped the 3 by now. A window of 0,
    // below, still gives the one reading and does not divide by zero.
    EXPECT_FLOAT_EQ(filter.LowPassValue(), (6 + 9 + 12) / 3.f);
    EXPECT_FLOAT_EQ(LowPassFloatFilter([] { return 7.f; }, 0).LowPassValue(), 7);
}

class ForceTouchTest : public EngineTest {
protected:
    /// Notes each event as one letter.
    void Listen(Component* owner) {
        ForceTouch::Signals& signals = ForceTouch::Events();
        signals.OnForceTouchDisableEvent.Connect(owner, [this] { heard += 'd'; });
        signals.OnForceTouchStartEvent.Connect(owner, [this] { heard += 's'; });
        signals.OnForceTouchInProgressEvent.Connect(owner, [this](float, float, bool) { heard += 'p'; });
        signals.OnForceTouchEndEvent.Connect(owner, [this] { heard += 'e'; });
        signals.OnForceTouchCancelEvent.Connect(owner, [this] { heard += 'c'; });
    }

    std::string heard;
};

TEST_F(ForceTouchTest, WithoutPressureItSaysSoOnceAndStops) {
    // Connected before the touch component exists, because that reports the lack of pressure in
    // its first frames. Any other component will do as the owner.
    Listen(Build(R"({"name": "Listener", "components": {"LanguagePlugin": {}}})")->Components().front().Get());
    const auto touch = Build(R"({"name": "Touch", "components": {"ForceTouch": {"test": true}}})")->Get<ForceTouch>();
    RunFrames(3);
    EXPECT_EQ(heard, "d");
    EXPECT_FALSE(touch->IsEnabled());
    EXPECT_EQ(touch->Value(), -1);
}

TEST_F(ForceTouchTest, OnlyASingleFingerThatRestsMakesAPress) {
    // The component's test mode takes effect only in a debug build, as the test above shows, and
    // the setting has to be in place before the restart.
    settings.debugBuild = true;
    Restart();
    const auto touch = Build(R"({"name": "Touch", "components": {"ForceTouch": {"test": true}}})")->Get<ForceTouch>();
    Listen(touch.Get());
    const Touch down{}, rests{.phase = TouchPhase::Stationary, .deltaTime = 1}, up{.phase = TouchPhase::Ended};
    const auto play = [&](std::vector<std::vector<Touch>> frames) {
        heard.clear();
        for (const auto& touches : frames) touch->Follow(touches);
        return heard;
    };
    // Each rest lasts a second. One is too short for a press; the second starts it and a third
    // reports progress. A second finger cancels it for good, while a finger that vanishes without
    // lifting ends it normally.
    EXPECT_EQ(play({{down}, {rests}, {up}}), "");
    EXPECT_EQ(play({{down}, {rests}, {rests}, {rests}, {up}, {}}), "spe");
    EXPECT_EQ(play({{down}, {rests}, {rests}, {rests, down}, {rests, rests}, {}}), "sc");
    EXPECT_EQ(play({{down}, {rests}, {rests}, {}}), "se");
}

}  // namespace
}  // namespace glint
