/// One of the water holes at the foot of the board: a trigger tagged "Hole". The ball itself reports its fall.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace glint {

class Hole final : public Component {
public:
    /// Its key in the scoring category "holes", and the name of its stretch of water.
    std::string id = "id";
    Ref<SceneObject> particleEffect;
    /// Carries a particle system.
    Ref<SceneObject> illuminatedEffect;
    /// The lit effect starts at this playback speed and slows to its own over the time.
    float illuminationStartSpeed = 2;
    float illuminationTime = 0.6f;

    static void Describe(TypeBuilder<Hole>& type);

    /// A covered hole is inactive, and stays dark.
    void Illuminate();
    void PlayEffect() {}
};

}  // namespace glint
