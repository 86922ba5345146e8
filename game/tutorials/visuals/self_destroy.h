/// Destroys its object after a while of real time, however slow the game runs.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class SelfDestroy final : public Component {
public:
    float timeToDie = 0;

    static void Describe(TypeBuilder<SelfDestroy>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    double startTime = 0;
};

}  // namespace glint
