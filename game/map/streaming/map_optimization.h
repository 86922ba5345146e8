/// A quality profile for a map that is not streamed: it only hides what is already in the scene.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace glint {

class WaterSurface;

/// Each list is hidden at the level that it is named for, and at all below.
class MapOptimization final : public Component {
public:
    Ref<WaterSurface> waterShader;
    std::vector<Ref<SceneObject>> highProfileObjects, mediumProfileObjects, lowProfileObjects, lowestProfileObjects;

    static void Describe(TypeBuilder<MapOptimization>& type);

private:
    void OnCreate() override;
};

}  // namespace glint
