/// Turns the pressure of a single resting finger into a press with a start, a course and an end.
#pragma once

#include <optional>
#include <span>

#include "engine/input/input.h"
#include "engine/scene/signal.h"
#include "platform/device/low_pass_float_filter.h"

namespace glint {

/// On a device that reports no pressure it raises the disable event and switches itself off.
class ForceTouch final : public Component {
public:
    using ForceTouchDisable = Signal<>;
    using ForceTouchStart = Signal<>;
    /// The share of full pressure, the seconds since the finger went down, and whether it is holding still.
    using ForceTouchInProgress = Signal<float, float, bool>;
    using ForceTouchEnd = Signal<>;
    using ForceTouchCancel = Signal<>;

    struct Signals {
        ForceTouchDisable OnForceTouchDisableEvent;
        ForceTouchStart OnForceTouchStartEvent;
        ForceTouchInProgress OnForceTouchInProgressEvent;
        ForceTouchEnd OnForceTouchEndEvent;
        ForceTouchCancel OnForceTouchCancelEvent;
    };

    int NumStartValues = 3;         ///< The length of the pressure's filter.
    int MinimunThresshold = 0;      ///< 0 accepts any pressure, 1 only full pressure.
    float MinimumPosition = 0.02f;  ///< The most that a finger which holds still moves in a frame.
    float MinimunDelay = 2;

    /// In a debug build, reports these values every frame in place of the finger's.
    bool test = false;
    float testPressure = 0;
    float testDuration = 1;
    bool testStable = true;

    static void Describe(TypeBuilder<ForceTouch>& type);
    /// One set for the whole run.
    static Signals& Events();
    static bool IsTouchPressureEnabled() { return Input::PressureSupported(); }

    /// The smoothed pressure, which takes a new reading; -1 on a device without pressure.
    float Value();
    /// Advances the press by one frame's touches.
    void Follow(std::span<const Touch> touches);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Hold(const Touch& touch);
    /// Raises `ending` if the press had started.
    void LetGo(const Signal<>& ending);

    std::optional<LowPassFloatFilter> m_presure;
    bool m_touchStarted = false;
    bool m_started = false;
    float m_touchDuration = 0;
};

}  // namespace glint
