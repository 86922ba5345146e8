/// The binding to the system's screen recorder. This platform has none, so every query says no and every command
/// does nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/signal.h"

namespace glint {
namespace ReplayKit {

namespace Binding {

/// A native call; false when it failed.
using internalCall = std::function<bool()>;

constexpr bool IsAvailable() { return false; }
constexpr bool PreviewDismissed() { return false; }
constexpr bool ErrorRecording() { return false; }
constexpr bool IsRecording() { return false; }
constexpr bool IsMicrophoneEnabled() { return false; }
constexpr bool HaveRecordingAvailable() { return false; }
inline std::optional<std::string> LastError() { return ""; }

inline void StartRecording(bool /*enableMicrophone*/) {}
inline void StopRecording() {}
inline void Preview() {}
inline void Discard() {}

/// Throws the recorder's last error when the call fails.
void doInternalCall(const internalCall& call);

}  // namespace Binding

/// The recorder addresses its messages to this object by name.
class Listener final : public Component {
public:
    using ChangeAvailability = Signal<bool>;

    ChangeAvailability OnChangeAvailabilityEvent;

    static void Describe(TypeBuilder<Listener>& type);

    void ScreenRecorderDidChangeAvailability(const std::string& newValue);

private:
    void OnCreate() override;
};

/// Would show the recorder's state to a developer.
class Debuger final : public Component {
public:
    bool IsAvailable = false;
    std::string LastError;

private:
    void OnCreate() override { Destroy(Object()); }
};

}  // namespace ReplayKit

/// The level's handle on the recorder.
class ReplayKitController final : public Component {
public:
    using PreviewDismissed = Signal<>;
    using ErrorRecording = Signal<>;

    PreviewDismissed OnPreviewDismissedEvent;
    ErrorRecording OnErrorRecordingEvent;

    static bool IsAvailable() { return ReplayKit::Binding::IsAvailable(); }

    void StartRecording(bool useMicrophone) { ReplayKit::Binding::StartRecording(useMicrophone); }
    void StopRecording() { ReplayKit::Binding::StopRecording(); }
    void StopAndShare() { StopRecording(); }
    void ShareVideo();
};

}  // namespace glint
