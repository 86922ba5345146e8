/// Five sliders for finding the bend of the map's horizon and the camera that suits it.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Renderer;
class Slider;

/// Each slider runs from 0 to 1 over its range, and holds the label that shows its value.
class WarpMaterialSliders final : public Component {
public:
    std::vector<Ref<Renderer>> renderers;
    float defaultExponent = 3.61f, defaultDistance = 88, defaultAmount = 0.03f;
    float defaultFieldOfView = 60, defaultCameraAngle = 32;
    Ref<Slider> exponentSlider, distanceSlider, amountSlider, fieldOfViewSlider, cameraAngleSlider;
    float minExponent = 0, maxExponent = 0, minDistance = 0, maxDistance = 0, minAmount = 0, maxAmount = 0;
    float minFOV = 0, maxFOV = 0, minAngle = 0, maxAngle = 0;

    static void Describe(TypeBuilder<WarpMaterialSliders>& type);

    void OnExponentValueChanged(float share);
    void OnDistanceValueChanged(float share);
    void OnAmountValueChanged(float share);
    void OnFOVValueChanged(float share);
    void OnCameraAngleValueChanged(float share);

private:
    void OnStart() override;
    float SetEverywhere(std::string_view property, float value);
};

}  // namespace glint
