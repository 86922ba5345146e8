/// Changes the map's sky as the camera travels from region to region.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/assets.h"
#include "engine/scene/component.h"

namespace glint {

class SkyController final : public Component {
public:
    float ambientCloudSpeed = 0;
    float overheadSpeed = 0;
    std::vector<TexturePtr> skies;
    std::vector<Color> horizons;
    /// Each follows `skyFade` while the sky that its "_Index" names is the current one.
    std::vector<MaterialPtr> materialsChangingLightmaps;
    /// From the camera's depth to a place in `skies`; a fraction mixes two neighbours.
    Curve skyFade;
    int currentIndex = 0;

    static void Describe(TypeBuilder<SkyController>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowSkiesFrom(int index);

    MaterialPtr _sky;
};

}  // namespace glint
