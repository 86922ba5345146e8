/// One run of the engine, and the order of things within a frame. The game's window, the playtest tool and the
/// tests each own one and differ only in where time and input come from.
#pragma once

#include <functional>

#include "engine/host/application.h"
#include "engine/scene/world.h"

namespace glint {

class Runtime {
public:
    explicit Runtime(const HostSettings& settings);
    ~Runtime();

    /// Plays a frame that lasts `realSeconds`. Drawing only reads, so leaving `draw` out changes nothing else.
    void Frame(double realSeconds, const std::function<void()>& draw = nullptr);

    /// The window has been put away, or brought back.
    void SetPaused(bool paused);

private:
    void StepPhysics();

    World _world;
    bool _paused = false;
};

}  // namespace glint
