/// The layers that computed flight sees: the level controller's, or without one whatever a ball can touch.
#pragma once

#include "engine/scene/layers.h"

namespace glint::CastMasks {

LayerMask Flight();
LayerMask FlightWithoutLooseObjects();
LayerMask Prediction();

}  // namespace glint::CastMasks
