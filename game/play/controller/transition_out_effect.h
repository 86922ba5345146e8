/// Receives the animation events of a loading panel that is leaving.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class TransitionOutEffect final : public Component {
public:
    static void Describe(TypeBuilder<TransitionOutEffect>& type);

    /// Lets the board appear. It is lost if it comes before `LevelLoaded`.
    void BroadcastGenerateLevel();
    void PlayTransitionOutSound();
};

}  // namespace glint
