/// Broadcasts every tap on the map as `Tap`, with its point in the world.
#pragma once

#include "engine/scene/component.h"

namespace glint {

struct Gesture;

class MapGesturesHandler final : public Component {
private:
    void OnCreate() override;
    void OnTap(const Gesture& tap);
};

}  // namespace glint
