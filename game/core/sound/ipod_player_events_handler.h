/// Watches the device's own music player, so that the game can fall silent while it plays.
#pragma once

#include "engine/scene/signal.h"

namespace glint {

/// The native side. This platform has none.
namespace IPodPlayerEventsBinding {

inline bool IsAvailable() { return false; }
inline bool IsIPodPlaying() { return false; }
inline float HardwareVolume() { return 0; }

}  // namespace IPodPlayerEventsBinding

/// Removes itself on platforms without such a player.
class IPodPlayerEventsHandler final : public Component {
public:
    bool useEditorDebugMode = false;
    /// Seconds between two checks.
    float updateDelay = 5;

    static void Describe(TypeBuilder<IPodPlayerEventsHandler>& type);

    static bool IsSupported() { return IPodPlayerEventsBinding::IsAvailable(); }
    /// None where it is not supported.
    static Ref<IPodPlayerEventsHandler> Instance();
    static Signal<bool>& OnIPodPlayStateChanged();
    /// After every check, whether or not anything changed.
    static Signal<>& OnIPodPlayStatusChecked();

    bool IsIPodPlaying() const { return isIPodPlaying; }
    void SetIsIPodPlaying(bool playing);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    Routine Watch();
    void CheckIPodState();

    bool isIPodPlaying = false;
};

}  // namespace glint
