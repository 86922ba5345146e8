/// Swings a decoration like a damped pendulum when its parent moves sideways.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class HangingItemEffect final : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    float currentX = 0;
    float lastX = 0;
    float angle = 0;
    /// Degrees a frame.
    float angularVelocity = 0;
    float friction = 0.9f;
};

}  // namespace glint
