/// The map's tutorials: the first side branch, its chest, and taking the snow creatures along.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace glint {

class CastleTutorialsManager final : public Component {
public:
    /// None in a scene that teaches nothing.
    static inline Ref<CastleTutorialsManager> Instance;

    /// From the moment a tutorial takes over until it ends.
    static bool& anyMapTutorialActive() { return World::Service<Memory>().active; }
    static bool WillShowTutorial() { return Instance && anyMapTutorialActive(); }

private:
    struct Memory {
        bool active = false;
    };
};

}  // namespace glint
