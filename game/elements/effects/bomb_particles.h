/// Removes a bomb's explosion effect when it has played out.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class BombParticles final : public Component {
    static constexpr float LIFETIME = 1.9f;

    void OnStart() override { Destroy(Object(), LIFETIME); }
};

}  // namespace glint
