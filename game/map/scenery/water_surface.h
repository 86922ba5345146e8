/// How much the map's ponds and pools spend on looking wet.
#pragma once

#include "engine/render/assets.h"
#include "engine/scene/component.h"

namespace glint {

class WaterSurface final : public Component {
public:
    enum class Mode { Simple, Reflective };

    /// Shared by all the map's water.
    MaterialPtr material;

    static void Describe(TypeBuilder<WaterSurface>& type);
    void SetMode(Mode mode);
};

}  // namespace glint
