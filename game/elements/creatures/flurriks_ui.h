/// Receives the events of interface animations in which creatures cheer.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class FlurriksUI final : public Component {
public:
    static void Describe(TypeBuilder<FlurriksUI>& type);

    void PlayFlurriksRandom();
    void PlayAppearSound() {}
};

}  // namespace glint
