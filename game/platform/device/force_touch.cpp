/*
 * Follows the first finger frame by frame and raises shared signals as its press begins, continues
 * and finishes. OnCreate sets up the pressure filter, OnFrame passes the touches to Follow, and
 * Follow sends a resting finger to Hold and a finished one to LetGo. One flag marks a finger that
 * is down, another a press that has been announced, so an ending is raised only after a start.
 */
#include "platform/device/force_touch.h"

#include "engine/host/application.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

/// Touches give their pressure as a share of the most that the device can feel.
float FirstTouchPressure() { return Input::Touches().empty() ? 0 : Input::Touches().front().pressure; }

}  // namespace

void ForceTouch::Describe(TypeBuilder<ForceTouch>& type) {
    type.Field("NumStartValues", &ForceTouch::NumStartValues)
        .Field("MinimunThresshold", &ForceTouch::MinimunThresshold)
        .Field("MinimumPosition", &ForceTouch::MinimumPosition)
        .Field("MinimunDelay", &ForceTouch::MinimunDelay)
        .Field("test", &ForceTouch::test)
        .Field("testPressure", &ForceTouch::testPressure)
        .Field("testDuration", &ForceTouch::testDuration)
        .Field("testStable", &ForceTouch::testStable);
}
GLINT_COMPONENT(ForceTouch);

ForceTouch::Signals& ForceTouch::Events() { return World::Service<Signals>(); }

float ForceTouch::Value() { return m_presure ? m_presure->LowPassValue() : -1; }

void ForceTouch::OnCreate() {
    // Outside a debug build the flag is cleared here, so a scene saved with it on behaves
    // normally.
    test = test && Application::IsDebugBuild();
    if (IsTouchPressureEnabled() || test) {
        m_presure.emplace(FirstTouchPressure, NumStartValues);
    } else {
        Events().OnForceTouchDisableEvent.Emit();
    }
}

void ForceTouch::OnFrame() {
    if (test) return Events().OnForceTouchInProgressEvent.Emit(testPressure, testDuration, testStable);
    if (!IsTouchPressureEnabled()) return SetEnabled(false);
    Follow(Input::Touches());
}

void ForceTouch::Follow(std::span<const Touch> touches) {
    if (touches.size() > 1) return LetGo(Events().OnForceTouchCancelEvent);
    if (touches.empty() || !touches.front().IsDown()) {
        const bool canceled = !touches.empty() && touches.front().phase == TouchPhase::Canceled;
        if (m_touchStarted) LetGo(canceled ? Events().OnForceTouchCancelEvent : Events().OnForceTouchEndEvent);
    } else if (touches.front().phase == TouchPhase::Began) {
        m_touchStarted = true;
        m_touchDuration = 0;
    } else {
        Hold(touches.front());
    }
}

void ForceTouch::Hold(const Touch& touch) {
    m_touchDuration += touch.deltaTime;
    // Each call to Value pushes a reading into the filter, so it is called once and the result
    // reused below.
    const float ratio = Value();
    if (ratio < float(MinimunThresshold) || m_touchDuration < MinimunDelay) return;
    // The frame that passes both limits raises only the start; progress follows from the next such
    // frame.
    if (!std::exchange(m_started, true)) return Events().OnForceTouchStartEvent.Emit();
    const bool stable = touch.phase == TouchPhase::Stationary || glm::length(touch.delta) <= MinimumPosition;
    Events().OnForceTouchInProgressEvent.Emit(ratio, m_touchDuration, stable);
}

void ForceTouch::LetGo(const Signal<>& ending) {
    m_touchStarted = false;
    // The flag is cleared before the signal goes out, so a repeated call raises nothing.
    if (std::exchange(m_started, false)) ending.Emit();
}

}  // namespace glint
