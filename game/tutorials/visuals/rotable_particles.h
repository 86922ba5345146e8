/// Turns the pictures of an effect's particles to the direction of a blow.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace glint {

class ParticleSystem;

class RotableParticles final : public Component {
public:
    std::vector<Ref<ParticleSystem>> particlesToRotate;

    static void Describe(TypeBuilder<RotableParticles>& type);

    /// In degrees, clockwise.
    void Rotate(float angle) const;
};

}  // namespace glint
