/// Keeps falling snow within a band of depth, and lets it lean with the device.
#pragma once

#include "engine/scene/component.h"

namespace glint {

/// Its particle system must simulate in world space.
class SnowParticleField final : public Component {
public:
    /// Flakes fade over the last `buffer` of either end of the band. Only at the highest quality.
    bool soft = true;
    float maxOffsetZ = 1, minOffsetZ = -1, buffer = 0.5f;
    float accelerometerWeight = 0.1f;

    static void Describe(TypeBuilder<SnowParticleField>& type);

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace glint
